#pragma once

#include "engine/Http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

/// Cookies that transfers on any thread share. They are kept in memory only.
class CookieJar {
public:
    CookieJar();

    void attach(CURL* transfer) const;
    void clear();

private:
    std::recursive_mutex m_mutex;
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> m_share;
};

/// One exchange, set up for libcurl to run.
class Transfer {
public:
    using Progress = std::function<void(qint64 received, qint64 expected)>;

    Transfer(HttpRequest request, const CookieJar& cookies, Progress progress = {});
    Q_DISABLE_COPY_MOVE(Transfer)

    CURL* handle() const { return m_handle.get(); }

    /// Makes the response out of libcurl's verdict, and lets the request decode it.
    HttpResponse finish(CURLcode result);

private:
    using Clock = std::chrono::steady_clock;

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }
    void setAddress();
    void setMethod();
    void setHeaders();
    static WebExceptionStatus statusOf(CURLcode result);

    static size_t onData(char* data, size_t, size_t size, void* self);
    static int onTick(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent);

    HttpRequest m_request;
    Progress m_progress;
    QByteArray m_body;
    curl_off_t m_bytesMoved = 0;
    Clock::time_point m_lastActivity = Clock::now();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), &curl_easy_cleanup};
};
