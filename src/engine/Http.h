#pragma once

#include "core/Callback.h"

#include <QByteArrayList>
#include <QString>

#include <chrono>
#include <functional>

/// How an exchange ended.
enum class WebExceptionStatus {
    Success,
    NameResolutionFailure,
    ConnectFailure,
    ProtocolError, ///< The server answered with an error status.
    Timeout,
    TrustFailure,   ///< The server's certificate did not pass.
    ReceiveFailure, ///< The connection broke before the answer was complete.
    MessageLengthLimitExceeded,
    UnknownError,
};

struct HttpResponse {
    WebExceptionStatus status = WebExceptionStatus::UnknownError;
    int code = 0;              ///< The HTTP status, or 0 when none arrived.
    QByteArray body;           ///< Empty after any failure.
    qint64 contentLength = -1; ///< As the server announced it.
    QString message;           ///< What went wrong, for a log.
    /// A header line that asks for the same file only if it has changed. Empty if the server offers no such check.
    QByteArray revalidation;

    bool isSuccess() const { return status == WebExceptionStatus::Success; }
    /// The server no longer takes the learner's session, as once it has lapsed.
    bool isUnauthorized() const { return status == WebExceptionStatus::ProtocolError && code == 401; }
    /// The server will not do what the learner asked, as past a limit that they have reached.
    bool isForbidden() const { return status == WebExceptionStatus::ProtocolError && code == 403; }
    /// The server takes no more of these from this address for a while, as after many wrong passwords.
    bool isTooMany() const { return status == WebExceptionStatus::ProtocolError && code == 429; }
};

struct HttpRequest {
    enum class Method { Get, Head, Post };
    using Duration = std::chrono::milliseconds;

    QString url; ///< Only http and https are followed.
    Method method = Method::Get;
    QByteArray body;
    QByteArrayList headers; ///< Lines such as "Accept: text/plain".
    Duration connectTimeout = std::chrono::seconds(20);
    Duration readTimeout = std::chrono::seconds(20); ///< The longest silence.
    Duration totalTimeout = Duration::zero();        ///< Zero for no limit.
    qint64 maxSize = qint64{256} * 1024 * 1024;      ///< Of the answer's body.
    bool usesCookies = false;                        ///< Sends and keeps the cookies of the game's one jar.
    bool usesHttp10 = false;
    /// Runs on a successful answer before its callback, off the main thread: the place for decoding.
    std::function<void(const HttpResponse&)> decode;
};

/// The handle of an asynchronous exchange. Dropping it lets the exchange run on.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(quint64 id) : m_id(id) {}

    bool isRunning() const;
    /// Ends the exchange. Nothing is called back afterwards.
    void cancel();

private:
    quint64 m_id = 0;
};

/// The HTTP client. Call it on the main thread, where the callbacks run too, and never before the call has returned.
/// Certificates are always checked, and the proxy that the environment names is used for everything but this machine:
/// the environment is read when the client is made, at the first use of any of these functions in the engine's life.
///
///     Http::get(url, {this, [this](const HttpResponse& response) { ... }});
namespace Http {

/// Asynchronous exchanges with one host and port that run at once; those started beyond wait their turn, and hold up
/// none with another host.
constexpr int MostAtOnce = 6;

using Done = Callback<const HttpResponse&>;
/// Bytes received, and bytes expected or 0 while that is unknown.
using Progress = Callback<qint64, qint64>;

HttpCall start(HttpRequest request, Done done, Progress progress = {});
HttpCall get(const QString& url, Done done, Progress progress = {});

/// Blocks until the exchange has ended. No event loop runs meanwhile.
HttpResponse send(HttpRequest request);

void clearCookies();

/// Caps every later exchange's patience, to connect and in silence, so that a test of a server that keeps still need
/// not wait for long in real time. Zero lifts the cap.
void limitPatience(HttpRequest::Duration longest);

/// Told on the main thread of each exchange's url as it goes out, with no answer, and again once its answer or
/// failure is in, before whoever started it hears of it. For a test that must act at such a moment; empty ends it.
using Watch = std::function<void(const QString& url, const HttpResponse* answer)>;
void watch(Watch watch);

} // namespace Http
