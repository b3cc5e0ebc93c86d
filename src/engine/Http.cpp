#include "engine/Http.h"

#include "core/Singleton.h"
#include "engine/BackgroundWork.h"
#include "engine/Engine.h"
#include "engine/ThreadTime.h"
#include "engine/http/Network.h"

#include <QThread>
#include <QTimer>

#include <future>
#include <map>

namespace {

/// Hands the exchanges to the network thread, and their answers back to the main thread.
class HttpClient : public QObject, public NonMonoSingletonBase<HttpClient> {
public:
    HttpClient() {
        m_thread.setObjectName("Http");
        m_network->moveToThread(&m_thread);
        m_thread.start();
    }

    ~HttpClient() override {
        connect(&m_thread, &QThread::finished, m_network, &QObject::deleteLater); // It is deleted on its own thread.
        m_thread.quit();
        m_thread.wait();
    }

    HttpRequest::Duration patience{};
    Http::Watch watch;

    void tell(const QString& url, const HttpResponse* answer) const {
        if (watch)
            watch(url, answer);
    }

    HttpRequest withPatience(HttpRequest request) const {
        if (patience.count() > 0) {
            request.connectTimeout = std::min(request.connectTimeout, patience);
            request.readTimeout = request.readTimeout.count() > 0 ? std::min(request.readTimeout, patience) : patience;
        }
        return request;
    }

    bool isRunning(quint64 id) const { return m_callers.contains(id); }

    quint64 start(HttpRequest request, Http::Done done, Http::Progress progress) {
        const quint64 id = ++m_lastId;
        Network::Progress report;
        if (progress)
            report = std::bind_front(&HttpClient::postProgress, this, id);
        tell(request.url, nullptr);
        m_callers[id] = {std::move(done), std::move(progress), {}, request.url};
        onNetwork([this, id, request = withPatience(std::move(request)), report = std::move(report)]() mutable {
            m_network->run(id, std::move(request), std::move(report),
                           [this, id](HttpResponse response) { postFinished(id, std::move(response)); });
        });
        return id;
    }

    HttpResponse send(HttpRequest request) {
        const quint64 id = ++m_lastId;
        std::promise<HttpResponse> answer;
        onNetwork([&, id, request = withPatience(std::move(request))]() mutable {
            m_network->run(id, std::move(request), {},
                           [&answer](HttpResponse response) { answer.set_value(std::move(response)); });
        });
        return answer.get_future().get();
    }

    void cancel(quint64 id) {
        if (m_callers.erase(id) > 0)
            onNetwork([this, id] { m_network->cancel(id); });
    }

    void clearCookies() {
        std::promise<void> cleared;
        onNetwork([this, &cleared] {
            m_network->clearCookies();
            cleared.set_value();
        });
        cleared.get_future().wait();
    }

private:
    struct Caller {
        Http::Done done;
        Http::Progress progress;
        BackgroundWork work;
        QString url;
    };

    template <class Task>
    void onNetwork(Task&& task) {
        QTimer::singleShot(0, m_network, std::forward<Task>(task));
    }

    // From the network thread.

    void postFinished(quint64 id, HttpResponse response) {
        QTimer::singleShot(0, this, [this, id, response = std::move(response)] {
            if (const auto caller = m_callers.extract(id)) {
                tell(caller.mapped().url, &response);
                caller.mapped().done(response);
            }
        });
    }

    void postProgress(quint64 id, qint64 received, qint64 expected) {
        QTimer::singleShot(0, this, [=, this] {
            if (const auto caller = m_callers.find(id); caller != m_callers.end())
                caller->second.progress(received, expected);
        });
    }

    QThread m_thread;
    Network* m_network = new Network;

    // The main thread's own.
    quint64 m_lastId = 0;
    std::map<quint64, Caller> m_callers;
};

HttpClient& client() {
    return HttpClient::Instance();
}

} // namespace

bool HttpCall::isRunning() const {
    return HttpClient::Exists() && client().isRunning(m_id);
}

void HttpCall::cancel() {
    if (HttpClient::Exists())
        client().cancel(m_id);
}

HttpCall Http::start(HttpRequest request, Done done, Progress progress) {
    return HttpCall(client().start(std::move(request), std::move(done), std::move(progress)));
}

HttpCall Http::get(const QString& url, Done done, Progress progress) {
    return start({.url = url}, std::move(done), std::move(progress));
}

HttpResponse Http::send(HttpRequest request) {
    const qint64 start = threadTime();
    const QString url = request.url;
    client().tell(url, nullptr);
    HttpResponse response = client().send(std::move(request));
    client().tell(url, &response);
    if (Engine::exists())
        Engine::moments().addBlockedTime(threadTime() - start);
    return response;
}

void Http::clearCookies() {
    client().clearCookies();
}

void Http::limitPatience(HttpRequest::Duration longest) {
    client().patience = longest;
}

void Http::watch(Watch watch) {
    client().watch = std::move(watch);
}
