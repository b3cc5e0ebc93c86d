/*
 * Runs an HTTP server on a free loopback port, in a thread of its own, and answers from a table of
 * files keyed by path. The test thread changes that table and reads its counters while the server
 * thread answers, so both take the same mutex.
 */
#include "support/FakeContentNetwork.h"

#include "core/WavUtility.h"

#include <QBuffer>
#include <QImage>

#include <httplib.h>

namespace {

struct File {
    std::optional<std::string> bytes;
    std::string entityTag;
    int faultsLeft = 0;
    FakeContentNetwork::Fault fault{};
    int requests = 0;
    int deliveries = 0;
};

// The order of the cases matters: a path without bytes gives 404 and uses up no fault, and a fault
// comes before the tag check. After put and fail(path, 2), three plain requests get 500, 500 and
// the file, which leaves requests at 3 and deliveries at 1.
void answer(File& file, const httplib::Request& request, httplib::Response& response) {
    constexpr auto Type = "application/octet-stream";
    ++file.requests;
    if (!file.bytes) {
        response.status = 404;
    } else if (file.faultsLeft > 0) {
        --file.faultsLeft;
        if (file.fault == FakeContentNetwork::Fault::ServerError) {
            response.status = 500;
            return;
        }
        // Announces the full size but sends half and then gives up, so the client sees a body cut
        // short. The bytes are copied because the provider runs after the lock is released.
        response.set_content_provider(file.bytes->size(), Type, [bytes = *file.bytes](size_t, size_t, auto& sink) {
            sink.write(bytes.data(), bytes.size() / 2);
            return false;
        });
    } else if (!file.entityTag.empty() && request.get_header_value("If-None-Match") == file.entityTag) {
        response.status = 304;
    } else {
        ++file.deliveries;
        if (!file.entityTag.empty())
            response.set_header("ETag", file.entityTag);
        response.set_content(*file.bytes, Type);
    }
}

} // namespace

struct FakeContentNetwork::State {
    std::mutex mutex;
    QHash<QString, File> files;
    httplib::Server server;
    int port = 0;
    // Declared last so that it is destroyed first: it joins while the server and the files still
    // exist.
    std::jthread thread;
};

FakeContentNetwork::FakeContentNetwork() : m_state(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(m_state->mutex);
        // Drops the leading slash, so "/a/b.png" finds what was put as "a/b.png".
        answer(m_state->files[QString::fromStdString(request.path).mid(1)], request, response);
    };
    m_state->server.Get(".*", serve).Post(".*", serve);
    m_state->server.set_keep_alive_max_count(1);
    m_state->port = m_state->server.bind_to_any_port("127.0.0.1");
    m_state->thread = std::jthread([this] { m_state->server.listen_after_bind(); });
    // Once the constructor returns, the server is already listening.
    while (!m_state->server.is_running())
        std::this_thread::yield();
}

FakeContentNetwork::~FakeContentNetwork() {
    m_state->server.stop();
}

QString FakeContentNetwork::url(const QString& path) const {
    return QString("http://127.0.0.1:%1/").arg(m_state->port) + path;
}

void FakeContentNetwork::put(const QString& path, const QByteArray& bytes, const QString& entityTag) {
    const std::scoped_lock lock(m_state->mutex);
    // Counters and faults still pending outlive a replacement of the file.
    m_state->files[path].bytes = bytes.toStdString();
    m_state->files[path].entityTag = entityTag.toStdString();
}

void FakeContentNetwork::fail(const QString& path, int times, Fault fault) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->files[path].faultsLeft = times;
    m_state->files[path].fault = fault;
}

int FakeContentNetwork::requests(const QString& path) const {
    const std::scoped_lock lock(m_state->mutex);
    // An unknown path gets an empty entry here and counts 0.
    return m_state->files[path].requests;
}

int FakeContentNetwork::deliveries(const QString& path) const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->files[path].deliveries;
}

QByteArray FakeContentNetwork::picture(Qt::GlobalColor colour, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

QByteArray FakeContentNetwork::sound(double seconds) {
    AudioClip clip;
    clip.data.resize(static_cast<size_t>(seconds * clip.frequency));
    return WavUtility::FromAudioClip(clip);
}
