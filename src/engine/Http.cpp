#include "engine/Http.h"

#include "core/Singleton.h"
#include "engine/BackgroundWork.h"
#include "engine/Engine.h"
#include "engine/ThreadTime.h"
#include "engine/http/Transfer.h"

#include <QThread>
#include <QTimer>
#include <QUrl>

#include <condition_variable>
#include <deque>
#include <map>

namespace {

/// Runs the asynchronous exchanges on threads, each exchange on one while it lasts, and at most a few at once to one
/// host and port: those beyond wait their turn in order, while the exchanges with other hosts go on. A thread that has
/// finished waits for the next exchange.
class HttpClient : public QObject, public NonMonoSingletonBase<HttpClient> {
public:
    ~HttpClient() override {
        {
            const std::scoped_lock lock(m_mutex);
            m_isStopping = true;
            for (const auto& [id, caller] : m_callers)
                caller.job->cancelled = true;
        }
        m_wake.notify_all();
        for (const auto& worker : m_workers)
            worker->wait();
    }

    CookieJar& cookies() { return m_cookies; }
    const EnvironmentProxies& proxies() const { return m_proxies; }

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
        const QString url = request.url;
        tell(url, nullptr);
        auto job = std::make_shared<Job>(id, bool(progress), hostOf(url), withPatience(std::move(request)));
        m_callers[id] = {std::move(done), std::move(progress), {}, url, job};

        const std::scoped_lock lock(m_mutex);
        Host& host = m_hosts[job->host];
        if (host.admitted == Http::MostAtOnce) {
            host.waiting.push_back(std::move(job));
            return id;
        }
        ++host.admitted;
        m_ready.push_back(std::move(job));
        if (qsizetype(m_ready.size()) > m_idle) {
            m_workers.emplace_back(QThread::create(&HttpClient::work, this));
            m_workers.back()->start();
        }
        m_wake.notify_one();
        return id;
    }

    void cancel(quint64 id) {
        if (const auto caller = m_callers.extract(id))
            caller.mapped().job->cancelled = true;
    }

private:
    struct Job {
        quint64 id;
        bool reportsProgress;
        QString host; ///< With its port, what the cap on exchanges at once counts by.
        HttpRequest request;
        std::atomic<bool> cancelled = false;
        std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    };

    struct Caller {
        Http::Done done;
        Http::Progress progress;
        BackgroundWork work;
        QString url;
        std::shared_ptr<Job> job;
    };

    /// The exchanges of one host and port: those running or about to, and those waiting for one of them to end.
    struct Host {
        int admitted = 0;
        std::deque<std::shared_ptr<Job>> waiting;
    };

    static QString hostOf(const QString& url) {
        const QUrl parsed(url);
        return parsed.host().toLower() + ':' + QString::number(parsed.port(defaultPortOf(parsed)));
    }

    // The workers' threads.

    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return m_isStopping || !m_ready.empty(); });
            --m_idle;
            if (m_isStopping)
                return;
            const std::shared_ptr<Job> job = std::move(m_ready.front());
            m_ready.pop_front();
            lock.unlock();
            run(*job);
            lock.lock();
            // Its host's next waiting exchange takes its place, on this thread or another that is free.
            const auto host = m_hosts.find(job->host);
            if (host->second.waiting.empty()) {
                if (--host->second.admitted == 0)
                    m_hosts.erase(host);
            } else {
                m_ready.push_back(std::move(host->second.waiting.front()));
                host->second.waiting.pop_front();
            }
        }
    }

    void run(Job& job) {
        if (job.cancelled)
            return;
        Transfer::Progress report;
        if (job.reportsProgress)
            report = std::bind_front(&HttpClient::postProgress, this, job.id);
        // Its time in all counts from its start, the wait for its turn included.
        Transfer transfer(std::move(job.request), m_cookies, m_proxies, report, &job.cancelled, job.started);
        HttpResponse response = transfer.run();
        if (job.cancelled)
            return;
        QTimer::singleShot(0, this, [this, id = job.id, response = std::move(response)] {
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

    CookieJar m_cookies;
    const EnvironmentProxies m_proxies; ///< Read once for the run.

    // The main thread's own.
    quint64 m_lastId = 0;
    std::map<quint64, Caller> m_callers;
    std::vector<std::unique_ptr<QThread>> m_workers;

    // Shared, under the mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_ready; ///< In the order they were started, each with a thread to come.
    std::map<QString, Host> m_hosts;          ///< Only those with an exchange that is running or waits.
    qsizetype m_idle = 0;
    bool m_isStopping = false;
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
    Transfer transfer(client().withPatience(std::move(request)), client().cookies(), client().proxies());
    HttpResponse response = transfer.run();
    client().tell(url, &response);
    if (Engine::exists())
        Engine::moments().addBlockedTime(threadTime() - start);
    return response;
}

void Http::clearCookies() {
    client().cookies().clear();
}

void Http::limitPatience(HttpRequest::Duration longest) {
    client().patience = longest;
}

void Http::watch(Watch watch) {
    client().watch = std::move(watch);
}
