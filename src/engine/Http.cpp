#include "engine/Http.h"

#include "core/Singleton.h"
#include "engine/BackgroundWork.h"
#include "engine/Engine.h"
#include "engine/ThreadTime.h"
#include "engine/http/Transfer.h"

#include <QTimer>

#include <map>
#include <thread>

namespace {

/// Runs the asynchronous exchanges side by side on one thread, which sleeps while there are none.
class HttpClient : public QObject, public NonMonoSingletonBase<HttpClient> {
public:
    ~HttpClient() override {
        if (!m_worker.joinable())
            return;
        onWorker([this] { m_isStopping = true; });
        m_worker.join();
    }

    CookieJar& cookies() { return m_cookies; }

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
        Transfer::Progress report;
        if (progress)
            report = std::bind_front(&HttpClient::postProgress, this, id);
        tell(request.url, nullptr);
        m_callers[id] = {std::move(done), std::move(progress), {}, request.url};

        auto transfer = std::make_shared<Transfer>(withPatience(std::move(request)), m_cookies, report);
        onWorker([this, id, transfer = std::move(transfer)] {
            curl_multi_add_handle(m_multi.get(), transfer->handle());
            m_transfers[id] = transfer;
        });
        if (!m_worker.joinable())
            m_worker = std::thread(&HttpClient::work, this);
        return id;
    }

    void cancel(quint64 id) {
        if (m_callers.erase(id) > 0)
            onWorker([this, id] { remove(id); });
    }

private:
    struct Caller {
        Http::Done done;
        Http::Progress progress;
        BackgroundWork work;
        QString url;
    };

    void onWorker(std::function<void()> task) {
        const std::scoped_lock lock(m_tasksMutex);
        m_tasks.push_back(std::move(task));
        curl_multi_wakeup(m_multi.get());
    }

    // The worker thread.

    void work() {
        constexpr int BusyPollMs = 100;
        constexpr int IdlePollMs = 3'600'000;
        for (runTasks(); !m_isStopping; runTasks()) {
            int running = 0;
            curl_multi_perform(m_multi.get(), &running);
            postFinished();
            curl_multi_poll(m_multi.get(), nullptr, 0, running > 0 ? BusyPollMs : IdlePollMs, nullptr);
        }
        while (!m_transfers.empty())
            remove(m_transfers.begin()->first);
    }

    void runTasks() {
        std::unique_lock lock(m_tasksMutex);
        const auto tasks = std::exchange(m_tasks, {});
        lock.unlock();
        for (const auto& task : tasks)
            task();
    }

    void remove(quint64 id) {
        if (const auto node = m_transfers.extract(id))
            curl_multi_remove_handle(m_multi.get(), node.mapped()->handle());
    }

    void postFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &remaining)) {
            const auto found = std::ranges::find(m_transfers, message->easy_handle,
                                                 [](const auto& entry) { return entry.second->handle(); });
            const quint64 id = found->first;
            HttpResponse response = found->second->finish(message->data.result);
            remove(id);
            QTimer::singleShot(0, this, [this, id, response = std::move(response)] {
                if (const auto caller = m_callers.extract(id)) {
                    tell(caller.mapped().url, &response);
                    caller.mapped().done(response);
                }
            });
        }
    }

    void postProgress(quint64 id, qint64 received, qint64 expected) {
        QTimer::singleShot(0, this, [=, this] {
            if (const auto caller = m_callers.find(id); caller != m_callers.end())
                caller->second.progress(received, expected);
        });
    }

    CookieJar m_cookies;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), &curl_multi_cleanup};
    std::thread m_worker;

    // The main thread's own.
    quint64 m_lastId = 0;
    std::map<quint64, Caller> m_callers;

    std::mutex m_tasksMutex;
    std::vector<std::function<void()>> m_tasks;

    // The worker's own.
    std::map<quint64, std::shared_ptr<Transfer>> m_transfers;
    bool m_isStopping = false;
};

HttpClient& client() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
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
    Transfer transfer(client().withPatience(std::move(request)), client().cookies());
    HttpResponse response = transfer.finish(curl_easy_perform(transfer.handle()));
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
