#pragma once

#include "engine/Http.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QUrl>

#include <atomic>
#include <memory>
#include <mutex>

class QSslSocket;
class QTcpSocket;
struct addrinfo;

/// The port of `url`'s scheme when the address names none.
int defaultPortOf(const QUrl& url);

/// Connects a non-blocking descriptor to the first of `addresses` that answers by `deadline`, and gives it, or -1
/// with the last error in `error`: ETIMEDOUT if time ran out, ECANCELED once `cancelled` is set.
int connectToFirst(const addrinfo* addresses, std::chrono::steady_clock::time_point deadline,
                   const std::atomic<bool>* cancelled, int& error);

/// Cookies that exchanges on any thread share. They are kept in memory only.
class CookieJar {
public:
    /// The value of the Cookie line for a request to `url`, or empty if none of the cookies goes there.
    QByteArray cookiesFor(const QUrl& url) const;
    /// Keeps what the answer from `url` set in its Set-Cookie lines.
    void take(const QUrl& url, const QByteArrayList& setCookies);
    void clear();

private:
    class Jar : public QNetworkCookieJar {
    public:
        void clear() { setAllCookies({}); }
    };

    mutable std::mutex m_mutex;
    Jar m_jar;
};

/// The proxies that the environment names, as read when made: http_proxy, https_proxy and all_proxy, and no_proxy, a
/// list of hosts and of domains they end in, or "*" for all. None serves this machine.
class EnvironmentProxies {
public:
    EnvironmentProxies();

    QNetworkProxy proxyFor(const QUrl& url) const;

private:
    QStringList m_exempt;
    QNetworkProxy m_http;
    QNetworkProxy m_https;
};

/// One exchange, with redirects followed for all but a post. It blocks the thread that runs it, on which it makes its
/// sockets, and runs no event loop.
class Transfer {
public:
    using Progress = std::function<void(qint64 received, qint64 expected)>;

    /// `cancelled`, when given, ends the exchange soon after it is set. The request's time in all counts from `begun`.
    Transfer(HttpRequest request, CookieJar& cookies, const EnvironmentProxies& proxies, Progress progress = {},
             const std::atomic<bool>* cancelled = nullptr,
             std::chrono::steady_clock::time_point begun = std::chrono::steady_clock::now());
    Q_DISABLE_COPY_MOVE(Transfer)
    ~Transfer();

    /// Runs the exchange to its end, and lets the request decode a successful answer.
    HttpResponse run();

private:
    using Clock = std::chrono::steady_clock;
    struct Answer;
    enum class Wait { Ready, Closed, Failed };

    /// One request and its answer, on a connection of its own.
    WebExceptionStatus exchange(const QUrl& url, Answer& answer);
    WebExceptionStatus connect(const QUrl& url, const QNetworkProxy& proxy, bool viaHttpProxy);
    /// Looks `host` up and connects to it on a descriptor of the transfer's own, each in slices that watch for the
    /// cancel, up to `deadline`.
    WebExceptionStatus connectTo(const QByteArray& host, quint16 port, Clock::time_point deadline);
    WebExceptionStatus connectToAny(const QByteArray& host, const addrinfo* addresses, Clock::time_point deadline);
    WebExceptionStatus waitForHandshake(Clock::time_point deadline);
    /// A socket for TLS that notes the peer's close of it.
    std::unique_ptr<QSslSocket> secureSocket();
    /// The status that stops the exchange, if cancelled or late, with its message.
    std::optional<WebExceptionStatus> stopped(bool isLate);
    std::optional<WebExceptionStatus> stopsConnecting(Clock::time_point deadline);
    void disconnect();
    /// Whether the answer is a redirect that is followed.
    bool isFollowed(const Answer& answer) const;
    QByteArray requestFor(const QUrl& url, const QNetworkProxy& proxy, bool viaProxy) const;
    WebExceptionStatus readHead(Answer& answer);
    WebExceptionStatus readBody(Answer& answer);
    WebExceptionStatus readChunked(Answer& answer);
    WebExceptionStatus append(Answer& answer, QByteArrayView bytes);
    /// Waits for more bytes, and gives the failure's status in `status`.
    Wait waitForBytes(WebExceptionStatus& status);
    /// Sends `bytes` and waits until they have gone. Gives the status that ends the exchange, if one.
    std::optional<WebExceptionStatus> send(QByteArrayView bytes);
    std::optional<WebExceptionStatus> outOfTime();
    /// Takes a line of the answer's head or of its chunks' sizes, without its line end.
    std::optional<QByteArray> takeLine(WebExceptionStatus& status);
    void noteActivity() { m_lastActivity = Clock::now(); }

    HttpRequest m_request;
    CookieJar& m_cookies;
    const EnvironmentProxies& m_proxies;
    Progress m_progress;
    const std::atomic<bool>* m_cancelled;
    Clock::time_point m_begun;
    Clock::time_point m_lastActivity = Clock::now();
    /// Qt's socket, for https or through a proxy that it speaks to; plain HTTP without one reads the descriptor.
    std::unique_ptr<QTcpSocket> m_socket;
    int m_descriptor = -1;
    bool m_isClosed = false;       ///< By the other end.
    bool m_isSecure = false;       ///< Over TLS.
    bool m_hasSecureClose = false; ///< The other end closed its TLS, as it does at the end of what it sends.
    QByteArray m_buffer;           ///< Read from the socket and not yet parsed.
    QString m_failure;             ///< What went wrong, for the log.
};
