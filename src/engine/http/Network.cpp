/*
 * Runs HTTP exchanges side by side on Qt's event loop and reports the outcome through callbacks.
 * run() stores an exchange under its id, starts the reply and connects its signals, which gather
 * the body and note activity. A timer on the reply calls checkPatience(), which aborts what has
 * waited too long. Success, failure and abort alike arrive in finish(), which takes the exchange
 * out of the map, builds the response and hands it over; cancel() takes it out first, so that
 * nothing is reported.
 */
#include "engine/http/Network.h"

#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

using Clock = std::chrono::steady_clock;
using Status = WebExceptionStatus;
using namespace std::chrono_literals;

constexpr int MostRedirects = 5;
constexpr auto LongestPatienceTick = 100ms;
constexpr auto ShortestPatienceTick = 10ms;
constexpr int TicksInShortestPatience = 4;

bool isThisMachine(const QString& host) {
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

/// The system's proxy, for everything but this machine.
class ProxyChoice : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (isThisMachine(query.peerHostName()))
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

/// Whether the reply's error only says what its status line said.
bool isAnswered(QNetworkReply::NetworkError error) {
    // Qt's errors for HTTP statuses lie in two ranges, such as 203 for a 404 and 401 for a 500.
    // Values between the ranges, such as 301 for an unknown protocol, count as failures of the
    // exchange.
    constexpr int FirstContentError = 201;
    constexpr int LastContentError = 299;
    constexpr int FirstServerError = 401;
    constexpr int LastServerError = 499;
    const int value = int(error);
    return error == QNetworkReply::NoError || (value >= FirstContentError && value <= LastContentError) ||
           (value >= FirstServerError && value <= LastServerError);
}

Status statusOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError: return Status::NameResolutionFailure;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError: return Status::ConnectFailure;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError: return Status::Timeout;
    case QNetworkReply::SslHandshakeFailedError: return Status::TrustFailure;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::TemporaryNetworkFailureError: return Status::ReceiveFailure;
    default: return Status::UnknownError;
    }
}

QByteArray revalidationOf(const QNetworkReply& reply) {
    // An answer that must not be stored gets no revalidation line. Otherwise the tag is preferred
    // to the date, and the result is empty if the server sent neither.
    if (reply.rawHeader("Cache-Control").contains("no-store"))
        return {};
    if (const QByteArray tag = reply.rawHeader("ETag"); !tag.isEmpty())
        return "If-None-Match: " + tag;
    const QByteArray date = reply.rawHeader("Last-Modified");
    return date.isEmpty() ? date : "If-Modified-Since: " + date;
}

QNetworkRequest networkRequestOf(const HttpRequest& request) {
    QNetworkRequest asked{QUrl(request.url)};
    for (const QByteArray& line : request.headers) {
        // A line without a colon, or with nothing after it, sets no header, so a bare
        // "Accept-Encoding:" still gets the default below.
        const qsizetype colon = line.indexOf(':');
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (colon > 0 && !value.isEmpty())
            asked.setRawHeader(line.left(colon).trimmed(), value);
    }
    asked.setRawHeader("Connection", "close");
    if (!asked.hasRawHeader("Accept-Encoding"))
        asked.setRawHeader("Accept-Encoding", "identity"); // the body as the server has it, and its length
    if (request.method == HttpRequest::Method::Post && !asked.hasRawHeader("Content-Type"))
        asked.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (!request.usesCookies) {
        // Manual control keeps Qt from adding cookies of the jar to this request and from storing
        // those of its answer.
        asked.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        asked.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    if (request.method == HttpRequest::Method::Post) {
        // A redirected POST is not sent again elsewhere: its 3xx status reaches finish() and is
        // reported as a protocol error.
        asked.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    } else {
        // This policy follows redirects except those that lead from https to http.
        asked.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        asked.setMaximumRedirectsAllowed(MostRedirects);
    }
    return asked;
}

/// How often an exchange looks at its clocks: often enough for its shortest limit.
std::chrono::milliseconds patienceTickOf(const HttpRequest& request) {
    // A quarter of the shortest limit, kept between 10 and 100 ms: a limit of 200 ms gives a tick
    // of 50 ms, one of 20 ms gives 10 ms, and one of 4 s gives 100 ms. Limits of zero are skipped,
    // since they mean no limit.
    auto tick = std::chrono::milliseconds(LongestPatienceTick);
    for (const auto limit : {request.connectTimeout, request.readTimeout, request.totalTimeout}) {
        if (limit.count() > 0)
            tick = std::min(tick,
                            std::max<std::chrono::milliseconds>(limit / TicksInShortestPatience, ShortestPatienceTick));
    }
    return tick;
}

HttpResponse failure(Status status, const QString& message) {
    return {.status = status, .message = message};
}

} // namespace

// Held by pointer in the map, so its address stays put while other exchanges come and go. The
// signal handlers keep a reference to it, and therefore the reply is disconnected before the
// exchange is freed.
struct Network::Exchange {
    HttpRequest request;
    Progress progress;
    Finished finished;
    QNetworkReply* reply = nullptr;
    QByteArray body;
    QTimer* patience = nullptr; ///< The reply's, so that it outlives a check of patience that ends the exchange.
    Clock::time_point started = Clock::now();
    Clock::time_point lastActivity = started;
    bool isConnected = false;
    std::optional<Status> verdict; ///< Set where the exchange itself gave up.
};

Network::Network() {
    // The manager takes ownership of the factory.
    m_manager.setProxyFactory(new ProxyChoice);
}

Network::~Network() {
    for (const auto& [id, exchange] : m_exchanges) {
        // abort() emits finished() at once. Were it still connected, finish() would take entries
        // out of the map during this loop and call back into an owner that is going away.
        exchange->reply->disconnect(this);
        exchange->reply->abort();
    }
}

void Network::run(quint64 id, HttpRequest request, Progress progress, Finished finished) {
    const QString scheme = QUrl(request.url).scheme();
    // Refused before anything is stored, so the callback runs inside this call and there is
    // nothing to cancel.
    if (scheme != "http" && scheme != "https") {
        finished(failure(Status::UnknownError, "Only http and https are followed"));
        return;
    }
    // The id must not belong to an exchange under way, since this one would take its place while
    // the handlers of the other still refer to it.
    auto& exchange = *m_exchanges.insert_or_assign(id, std::make_unique<Exchange>()).first->second;
    exchange.request = std::move(request);
    exchange.progress = std::move(progress);
    exchange.finished = std::move(finished);
    // Built from the stored request, since the parameter has been moved from.
    const QNetworkRequest asked = networkRequestOf(exchange.request);
    switch (exchange.request.method) {
    case HttpRequest::Method::Get: exchange.reply = m_manager.get(asked); break;
    case HttpRequest::Method::Head: exchange.reply = m_manager.head(asked); break;
    case HttpRequest::Method::Post: exchange.reply = m_manager.post(asked, exchange.request.body); break;
    }
    QNetworkReply* reply = exchange.reply;
    connect(reply, &QNetworkReply::requestSent, this, [&exchange] {
        // From here on the limit on connecting no longer applies, and the limit on silence begins.
        exchange.isConnected = true;
        exchange.lastActivity = Clock::now();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [&exchange](qint64 sent, qint64) {
        if (sent > 0)
            exchange.lastActivity = Clock::now();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [&exchange](qint64 received, qint64 expected) {
        exchange.lastActivity = Clock::now();
        // Qt gives -1 for an unknown size, which is passed on as 0.
        if (received > 0 && exchange.progress)
            exchange.progress(received, std::max<qint64>(expected, 0));
    });
    connect(reply, &QNetworkReply::readyRead, this, [&exchange] {
        exchange.body.append(exchange.reply->readAll());
        if (exchange.body.size() > exchange.request.maxSize && !exchange.verdict) {
            // The verdict is set before the abort, because abort() runs finish() before it returns
            // and finish() reads it. By then the exchange is gone, so nothing may touch it after
            // the abort.
            exchange.verdict = Status::MessageLengthLimitExceeded;
            exchange.reply->abort();
        }
    });
    // The handlers that may end the exchange carry its id and look it up, so a call that comes too
    // late finds nothing and returns.
    connect(reply, &QNetworkReply::finished, this, [this, id] { finish(id); });
    exchange.patience = new QTimer(reply);
    connect(exchange.patience, &QTimer::timeout, this, [this, id] { checkPatience(id); });
    exchange.patience->start(patienceTickOf(exchange.request));
}

void Network::checkPatience(quint64 id) {
    const auto found = m_exchanges.find(id);
    if (found == m_exchanges.end())
        return;
    Exchange& exchange = *found->second;
    const HttpRequest& request = exchange.request;
    const auto now = Clock::now();
    // A limit of zero or less is switched off.
    const auto isPast = [now](Clock::time_point since, HttpRequest::Duration limit) {
        return limit.count() > 0 && now - since > limit;
    };
    // Until the request is sent, the limit on connecting counts from the start; afterwards the
    // read limit counts from the last activity. The total limit runs throughout. With a read limit
    // of 4 s alone, the tick is 100 ms, so a silent server is given up about 4.1 s after its last
    // sign at the latest.
    if ((!exchange.isConnected && isPast(exchange.started, request.connectTimeout)) ||
        (exchange.isConnected && isPast(exchange.lastActivity, request.readTimeout)) ||
        isPast(exchange.started, request.totalTimeout)) {
        exchange.verdict = Status::Timeout;
        exchange.reply->abort();
    }
}

void Network::cancel(quint64 id) {
    // An unknown or finished id gives an empty node, and nothing happens. Otherwise the node keeps
    // the exchange alive to the end of the block, and the disconnect comes before the abort so
    // that its callback stays silent.
    if (const auto node = m_exchanges.extract(id)) {
        QNetworkReply* reply = node.mapped()->reply;
        reply->disconnect(this);
        node.mapped()->patience->stop();
        reply->abort();
        reply->deleteLater();
    }
}

void Network::clearCookies() {
    // The cookies go by putting an empty jar in place, which the manager then owns.
    m_manager.setCookieJar(new QNetworkCookieJar);
}

void Network::finish(quint64 id) {
    // Taking the entry out first makes a second call for the same id do nothing, and lets the
    // callback at the end change the map freely.
    const auto node = m_exchanges.extract(id);
    if (!node)
        return;
    Exchange& exchange = *node.mapped();
    QNetworkReply& reply = *exchange.reply;
    reply.disconnect(this);
    exchange.patience->stop();
    // Deleted later, since this runs inside a signal of that very reply.
    reply.deleteLater();

    const QNetworkReply::NetworkError error = reply.error();
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    HttpResponse response{.code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                          .contentLength = length.isValid() ? length.toLongLong() : -1};
    // The verdict comes first: after an abort the reply itself just reports that it was cancelled,
    // which would hide the timeout or the size limit.
    if (exchange.verdict) {
        response.status = *exchange.verdict;
        response.message =
            response.status == Status::Timeout ? "Timeout was reached" : "The answer is larger than allowed";
    } else if (response.code == 0 || !isAnswered(error)) {
        // Without a status code there was no HTTP answer, and with such an error the answer broke
        // off, even if its status was 200.
        response.status = statusOf(error);
        response.message = reply.errorString();
    } else if (response.code / 100 != 2) {
        // Statuses such as 304 and 404 end here with their code and an empty body.
        response.status = Status::ProtocolError;
        response.message = QString("The server answered with status %1").arg(response.code);
    } else if (exchange.body.append(reply.readAll()); exchange.body.size() > exchange.request.maxSize) {
        // Bytes not yet announced by readyRead were added in the condition above, so the limit is
        // checked once more on the whole body.
        response.status = Status::MessageLengthLimitExceeded;
        response.message = "The answer is larger than allowed";
    } else {
        response.status = Status::Success;
        response.body = std::move(exchange.body);
        response.revalidation = revalidationOf(reply);
        // Runs on the network thread, after the body and the revalidation line are in place and
        // before the caller is told.
        if (exchange.request.decode)
            exchange.request.decode(response);
    }
    exchange.finished(std::move(response));
}
