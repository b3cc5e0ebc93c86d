/*
 * Reads a web address or a local file into one HttpResponse. Both ways end in complete(), a local
 * file's before the constructor returns, a web call's from its callback.
 */
#include "content/WebRequest.h"

#include "content/HttpDiskCache.h"

#include <QFile>

namespace {
constexpr QStringView LocalScheme = u"file://";
constexpr int NotModified = 304;
} // namespace

WebRequest::WebRequest(const QString& url, Caching caching) : m_url(url) {
    if (url.startsWith(LocalScheme))
        readLocalFile(url.mid(LocalScheme.size()));
    else
        send(caching);
}

WebRequest::~WebRequest() {
    if (!m_isComplete)
        m_call.cancel();
}

Wait WebRequest::completion() const {
    // A local file has completed before anyone could listen, so a wait for the signal would not
    // end; the next frame serves instead.
    return m_isComplete ? nextFrame() : emitted(this, &WebRequest::completed);
}

void WebRequest::readLocalFile(const QString& path) {
    QFile file(path);
    if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
        complete({.status = WebExceptionStatus::Success, .body = file.readAll()});
    else
        complete({.message = "Cannot read " + path});
}

void WebRequest::send(Caching caching) {
    HttpRequest request{.url = m_url};
    const auto stored = caching == Caching::OnDisk ? HttpDiskCache::find(m_url) : std::nullopt;
    if (stored)
        request.headers.append(stored->revalidation);

    const auto onAnswer = [this, caching, stored](const HttpResponse& response) {
        // A 304 comes without a body, so the stored one is handed over as a success.
        if (stored && response.code == NotModified)
            return complete({.status = WebExceptionStatus::Success, .code = response.code, .body = stored->body});
        if (caching == Caching::OnDisk && !response.revalidation.isEmpty())
            HttpDiskCache::storeInBackground(m_url, {response.revalidation, response.body});
        complete(response);
    };
    const auto onProgress = [this](qint64 received, qint64 expected) {
        // While the length is unknown, progress stays at 0 until complete() sets it to 1.
        m_progress = expected > 0 ? static_cast<float>(received) / static_cast<float>(expected) : 0;
    };
    m_call = Http::start(std::move(request), {this, onAnswer}, {this, onProgress});
}

void WebRequest::complete(HttpResponse response) {
    // Everything is set before the signal, since whoever it wakes reads the response straight
    // away.
    m_response = std::move(response);
    m_progress = 1;
    m_isComplete = true;
    emit completed();
}
