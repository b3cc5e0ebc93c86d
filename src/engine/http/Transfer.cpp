/*
 * Carries out an HTTP exchange on the calling thread, waiting in short slices so that cancellation
 * and time limits are noticed. run() follows redirects; for one address, exchange() connects,
 * sends the request, reads head and body through m_buffer, and disconnects. Direct plain http, or
 * http through an HTTP proxy, uses the bare descriptor; TLS and the other proxies use a Qt socket,
 * and whether m_socket is set tells the reading and sending code which it has. A failure comes
 * back as a status, with its text left in m_failure. Host lookups run on threads of their own, and
 * the cookie jar is shared under a lock.
 */
#include "engine/http/Transfer.h"

#include <QNetworkProxy>
#include <QSslSocket>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <condition_variable>
#include <map>
#include <thread>

namespace {

using namespace std::chrono_literals;
using enum WebExceptionStatus;

constexpr int MostRedirects = 5;
// Bounds what is buffered while a line end is looked for, in the head as well as around chunks.
constexpr qsizetype LongestHead = 100 * 1024;
/// How often a wait looks whether its exchange has been cancelled.
constexpr auto Slice = 100ms;
/// For a request that sets no limit to its connection.
constexpr auto LongestConnect = 300s;

bool isThisMachine(const QUrl& url) {
    const QString host = url.host();
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

bool isWeb(const QUrl& url) {
    // Redirect targets are checked here too, so a redirect to another scheme ends the transfer.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

WebExceptionStatus statusOf(const QTcpSocket& socket) {
    switch (socket.error()) {
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::ProxyNotFoundError: return NameResolutionFailure;
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::ProxyConnectionRefusedError: return ConnectFailure;
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::ProxyConnectionTimeoutError: return Timeout;
    case QAbstractSocket::SslHandshakeFailedError:
        // This error comes from a TLS socket, which makes the cast valid. An empty list means that
        // the handshake failed for something other than the certificate, so it is not reported as
        // a matter of trust.
        return static_cast<const QSslSocket&>(socket).sslHandshakeErrors().isEmpty() ? UnknownError : TrustFailure;
    default: return UnknownError;
    }
}

bool hasNoBody(int code, HttpRequest::Method method) {
    // These answers end with their head, even when it announces a length, as the answer to HEAD
    // commonly does. Reading a body would wait for bytes that do not come.
    return method == HttpRequest::Method::Head || code / 100 == 1 || code == 204 || code == 304;
}

bool isRedirect(int code) {
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

/// What `getaddrinfo` is asked for: addresses to connect a stream to, as `flags` say.
addrinfo streamHints(int flags = 0) {
    addrinfo hints{};
    // Asking for streams alone keeps an address from being listed again for other socket types.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    return hints;
}

/// The addresses of a host, looked up off the exchange's thread, so that a slow resolver holds a call up no longer
/// than its patience: a lookup given up on finishes alone.
struct Lookup {
    Lookup(QByteArray host, QByteArray service) : host(std::move(host)), service(std::move(service)) {}
    Q_DISABLE_COPY_MOVE(Lookup)
    ~Lookup() {
        // Null after a failed or unfinished lookup. Otherwise the list lives as long as the last
        // holder of this object, so a caller must keep its pointer while it uses the addresses.
        if (addresses != nullptr)
            freeaddrinfo(addresses);
    }

    /// What tells one host and port from another among the lookups.
    static QByteArray keyOf(const QByteArray& host, const QByteArray& service) { return host + ':' + service; }
    QByteArray key() const { return keyOf(host, service); }

    void run() {
        const addrinfo hints = streamHints();
        addrinfo* found = nullptr;
        // The slow call is made without the lock, so that waiting callers can reach their own
        // deadline meanwhile. The results are then published together with isDone under the lock.
        const int failure = getaddrinfo(host.constData(), service.constData(), &hints, &found);
        const std::scoped_lock lock(mutex);
        error = failure;
        addresses = found;
        isDone = true;
        done.notify_all();
    }

    /// Tells whether the lookup has finished, within `longest`.
    bool waitFor(std::chrono::milliseconds longest) {
        std::unique_lock lock(mutex);
        // The condition is checked before the wait as well, so a lookup that finished earlier
        // returns true at once, and a chance wake-up is not mistaken for the end.
        const bool hasFinished = done.wait_for(lock, longest, [this] { return isDone; });
        lock.unlock(); // As the lock's end would: said outright for the static analysis, which misses that.
        return hasFinished;
    }

    const QByteArray host;
    const QByteArray service;
    std::mutex mutex;
    std::condition_variable done;
    bool isDone = false;
    // This and the addresses may be read without the lock once waitFor() has returned true, since
    // run() writes them before that and not again.
    int error = 0;
    addrinfo* addresses = nullptr;
};

/// Looks hosts up, each lookup on a thread of its own, so that none waits behind a hung lookup of another name. The
/// calls for one host and port share its lookup while it is under way, so a resolver that hangs on a name holds one
/// thread however many ask for it. A caller waits no longer than its own deadline.
class Resolver {
public:
    static Resolver& instance() {
        // Never destroyed, since a thread may still be in a lookup as the process ends.
        static auto* const resolver = new Resolver;
        return *resolver;
    }

    std::shared_ptr<Lookup> start(const QByteArray& host, quint16 port) {
        const QByteArray service = QByteArray::number(port);
        const std::scoped_lock lock(m_mutex);
        // A missing entry is created here as null and filled before the lock is released. A lookup
        // that ends at once must wait for the lock to erase its entry, so the pointer is copied
        // for the caller first.
        std::shared_ptr<Lookup>& under = m_underWay[Lookup::keyOf(host, service)];
        if (!under) {
            under = std::make_shared<Lookup>(host, service);
            // The thread holds a share of the lookup, so the object stays valid after the callers
            // have given up and after the entry has been erased.
            std::thread([this, lookup = under] {
                lookup->run();
                const std::scoped_lock finished(m_mutex);
                m_underWay.erase(lookup->key()); // A later caller for the host asks afresh.
            }).detach();
        }
        return under;
    }

private:
    Resolver() = default;

    std::mutex m_mutex;
    std::map<QByteArray, std::shared_ptr<Lookup>> m_underWay;
};

/// The milliseconds left until `deadline`, at least 1 and at most `longest`, for a wait that ends there.
int millisecondsUntil(std::chrono::steady_clock::time_point deadline, std::chrono::milliseconds longest = Slice) {
    // Rounded up, so that 0.3 ms left is a wait of 1 ms and not a busy loop of zero waits. With
    // 250 ms left and the usual slice the result is 100; after the deadline it is 1, so the caller
    // must check the clock itself.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::clamp(left, 1ms, longest).count());
}

HttpResponse fail(WebExceptionStatus status, QString message) {
    return {.status = status, .message = std::move(message)};
}

/// Whether the TLS stack tells the alerts that the other end sends, its close among them: the library's, for the run.
/// One that tells none leaves the end of the connection to tell where an answer ends.
bool isSecureCloseTold() {
    static const bool isTold = QSslSocket::isFeatureSupported(QSsl::SupportedFeature::Alerts);
    return isTold;
}

} // namespace

int defaultPortOf(const QUrl& url) {
    return url.scheme() == "https" ? 443 : 80;
}

int connectToFirst(const addrinfo* addresses, std::chrono::steady_clock::time_point deadline,
                   const std::atomic<bool>* cancelled, int& error) {
    using Clock = std::chrono::steady_clock;
    // Counts the addresses ahead, for dividing the time among them. With an empty list the loop
    // below does not run, and the error set next is what the caller gets.
    int left = 0;
    for (const addrinfo* address = addresses; address != nullptr; address = address->ai_next)
        ++left;
    error = EADDRNOTAVAIL;
    for (const addrinfo* address = addresses; address != nullptr; address = address->ai_next, --left) {
        // Non-blocking, so that connect() returns at once with EINPROGRESS and the wait can be cut
        // into slices. The later reads and sends on this descriptor rely on that too.
        const int descriptor = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (descriptor < 0) {
            error = errno;
            continue;
        }
        // Each address that is left has an even share of the time, so that one that never answers leaves the others
        // theirs; what one refused at once leaves goes to those after it.
        const auto now = Clock::now();
        // With 30 s left and three addresses, the first gets 10 s. If it refuses at once, the
        // second gets 15 s, and the last gets all that then remains. The count is at least 1 here,
        // since it falls in step with the list.
        const Clock::time_point turnEnds = now + std::max(deadline - now, Clock::duration::zero()) / left;
        error = ::connect(descriptor, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
        // Leaves the loop once the error is something else: 0 when connected, the socket's own
        // error, or one of the two set here. Those two also skip the poll.
        while (error == EINPROGRESS) {
            if (cancelled && cancelled->load())
                error = ECANCELED;
            else if (Clock::now() >= turnEnds)
                error = ETIMEDOUT;
            pollfd waiting{.fd = descriptor, .events = POLLOUT, .revents = 0};
            if (error == EINPROGRESS && poll(&waiting, 1, millisecondsUntil(turnEnds)) > 0) {
                socklen_t size = sizeof error;
                // A socket becomes writable on failure as well as on success, so its pending error
                // is what tells them apart; 0 means connected.
                getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
            }
        }
        // The caller owns the descriptor from here and must close it.
        if (error == 0)
            return descriptor;
        ::close(descriptor);
        // Cancelling ends the whole attempt, while a timeout ends just this address's turn. If
        // none connects, the error of the last one tried is reported.
        if (error == ECANCELED)
            return -1;
    }
    return -1;
}

EnvironmentProxies::EnvironmentProxies() {
    // The lower case name wins, and the upper case one is read if that is unset or empty.
    const auto variable = [](const char* name) {
        const QByteArray value = qgetenv(name);
        return value.isEmpty() ? qgetenv(QByteArray(name).toUpper()) : value;
    };
    for (const QByteArray& entry : variable("no_proxy").split(',')) {
        QString domain = QString::fromLatin1(entry.trimmed());
        // A leading dot is dropped, so ".lan" and "lan" exempt the same hosts.
        if (domain.startsWith('.'))
            domain.remove(0, 1);
        if (!domain.isEmpty())
            m_exempt.append(domain);
    }
    const QByteArray fallback = variable("all_proxy");
    const auto proxyOf = [&fallback](QByteArray setting) -> QNetworkProxy {
        // An empty setting falls back to the one for all schemes, and if that is empty too, the
        // connection is direct.
        if (setting.isEmpty())
            setting = fallback;
        if (setting.isEmpty())
            return QNetworkProxy::NoProxy;
        // A setting such as "cache:3128" has no scheme, and QUrl would take "cache" for one, so
        // http is put in front. Where no port is given, 1080 is used for either kind of proxy.
        const QUrl proxy = QUrl::fromEncoded(setting.contains("://") ? setting : "http://" + setting);
        const bool isSocks = proxy.scheme().startsWith("socks");
        return {isSocks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, proxy.host(),
                quint16(proxy.port(1080)), proxy.userName(), proxy.password()};
    };
    // Only the lower case name counts for plain http, where a server's program could be handed HTTP_PROXY.
    m_http = proxyOf(qgetenv("http_proxy"));
    m_https = proxyOf(variable("https_proxy"));
}

QNetworkProxy EnvironmentProxies::proxyFor(const QUrl& url) const {
    if (isThisMachine(url))
        return QNetworkProxy::NoProxy;
    const QString host = url.host();
    for (const QString& domain : m_exempt) {
        // The dot in the comparison keeps to whole labels: "lan" exempts "lan" and "a.lan", but
        // not "wlan".
        if (domain == "*" || host == domain || host.endsWith('.' + domain))
            return QNetworkProxy::NoProxy;
    }
    return url.scheme() == "https" ? m_https : m_http;
}

QByteArray CookieJar::cookiesFor(const QUrl& url) const {
    // The jar is shared by transfers on different threads, so access to it goes through this lock.
    const std::scoped_lock lock(m_mutex);
    QByteArrayList pairs;
    for (const QNetworkCookie& cookie : m_jar.cookiesForUrl(url))
        pairs.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
    // Gives the value of a Cookie header, such as "a=1; b=2", or nothing if no cookie fits the
    // address.
    return pairs.join("; ");
}

void CookieJar::take(const QUrl& url, const QByteArrayList& setCookies) {
    QList<QNetworkCookie> cookies;
    // Parsed before the lock is taken, so that other transfers wait just for the insertion.
    for (const QByteArray& line : setCookies)
        cookies += QNetworkCookie::parseCookies(line);
    if (cookies.isEmpty())
        return;
    const std::scoped_lock lock(m_mutex);
    m_jar.setCookiesFromUrl(cookies, url);
}

void CookieJar::clear() {
    const std::scoped_lock lock(m_mutex);
    m_jar.clear();
}

struct Transfer::Answer {
    // Zero means that the status line has not been read yet, which is how readHead() knows what
    // the next line is.
    int code = 0;
    QList<std::pair<QByteArray, QByteArray>> headers; ///< Names in lower case.
    QByteArray body;
    qint64 length = -1; ///< Of the body, as the head announced it, or -1.

    QByteArray header(QByteArrayView name) const {
        // Finds the first header of that name, or gives an empty value. The name must be in lower
        // case, as the stored ones are.
        const auto found = std::ranges::find(headers, name, &std::pair<QByteArray, QByteArray>::first);
        return found == headers.end() ? QByteArray() : found->second;
    }

    // Needed for headers that come once per value, such as Set-Cookie, where the first alone would
    // lose the rest.
    QByteArrayList all(QByteArrayView name) const {
        QByteArrayList values;
        for (const auto& [key, value] : headers) {
            if (key == name)
                values.append(value);
        }
        return values;
    }

    /// Takes the announced length from the head, once it is whole.
    void takeLength() {
        bool isNumber = false;
        // A missing, malformed or negative length counts as none, and the body then ends with the
        // connection.
        const qint64 announced = header("content-length").toLongLong(&isNumber);
        length = isNumber && announced >= 0 ? announced : -1;
    }
};

// The total limit counts from `begun`, so time that passed before run() is included. `cancelled`
// may be null; otherwise it is read during the waits and must outlive the transfer.
Transfer::Transfer(HttpRequest request, CookieJar& cookies, const EnvironmentProxies& proxies, Progress progress,
                   const std::atomic<bool>* cancelled, Clock::time_point begun)
    : m_request(std::move(request)),
      m_cookies(cookies),
      m_proxies(proxies),
      m_progress(std::move(progress)),
      m_cancelled(cancelled),
      m_begun(begun) {}

Transfer::~Transfer() {
    disconnect();
}

void Transfer::disconnect() {
    // After a handover to a TLS socket the descriptor is -1, so the connection is closed once, by
    // whichever of the two owns it. Calling this again does nothing.
    m_socket.reset();
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}

bool Transfer::isFollowed(const Answer& answer) const {
    // A redirected POST is not repeated at the new address but returned as the answer. Both run()
    // and exchange() ask here, so a body is skipped exactly when the redirect is followed.
    return m_request.method != HttpRequest::Method::Post && isRedirect(answer.code) &&
           !answer.header("location").isEmpty();
}

HttpResponse Transfer::run() {
    QUrl url(m_request.url);
    Answer answer;
    // The count is of redirects already followed. Five are followed, which makes six exchanges at
    // most; a redirect in the sixth answer finds the count at 5 and fails.
    for (int redirects = 0;; ++redirects) {
        if (!isWeb(url))
            return fail(UnknownError, "Unsupported or malformed address: " + url.toString());
        // Cleared before each exchange, since readHead() takes a code other than 0 as a status
        // line already read.
        answer = {};
        if (const WebExceptionStatus status = exchange(url, answer); status != Success)
            return fail(status, m_failure);

        if (!isFollowed(answer))
            break;
        if (redirects == MostRedirects)
            return fail(UnknownError, QString("More than %1 redirects").arg(MostRedirects));
        // A relative location such as "/b" keeps the scheme and host of the address that sent it.
        url = url.resolved(QUrl::fromEncoded(answer.header("location")));
    }

    HttpResponse response{.status = Success, .code = answer.code, .contentLength = answer.length};
    // The body of such an answer is dropped, and the code tells the caller what happened, for
    // instance 304 for content that has not changed.
    if (answer.code / 100 != 2) {
        response.status = ProtocolError;
        response.message = QString("The server answered with status %1").arg(answer.code);
        return response;
    }
    response.body = std::move(answer.body);
    // Offers a header line for a later request that asks whether the content has changed. The tag
    // is preferred to the date, and an answer that must not be stored offers neither.
    if (!answer.header("cache-control").contains("no-store")) {
        if (const QByteArray tag = answer.header("etag"); !tag.isEmpty())
            response.revalidation = "If-None-Match: " + tag;
        else if (const QByteArray date = answer.header("last-modified"); !date.isEmpty())
            response.revalidation = "If-Modified-Since: " + date;
    }
    // Runs on the calling thread, with the response complete, and may still change it before it is
    // returned.
    if (m_request.decode)
        m_request.decode(response);
    return response;
}

WebExceptionStatus Transfer::exchange(const QUrl& url, Answer& answer) {
    const QNetworkProxy proxy = m_proxies.proxyFor(url);
    // Through a proxy of HTTP, plain http asks it for the whole address; https goes through a tunnel that Qt's socket
    // makes, as it does for every other proxy.
    const bool viaHttpProxy = proxy.type() == QNetworkProxy::HttpProxy && url.scheme() == "http";
    // Bytes left from the previous address would otherwise be read as the start of this answer.
    m_buffer.clear();
    WebExceptionStatus status = connect(url, proxy, viaHttpProxy);
    if (status == Success) {
        // The body follows once the whole head has been sent; an empty value from send() means
        // that everything went out.
        std::optional<WebExceptionStatus> failure = send(requestFor(url, proxy, viaHttpProxy));
        if (!failure && m_request.method == HttpRequest::Method::Post)
            failure = send(m_request.body);
        status = failure.value_or(Success);
    }
    if (status == Success)
        status = readHead(answer);
    if (status == Success) {
        // Cookies are stored even from a redirect, so that the request to the next address can
        // carry them.
        if (m_request.usesCookies)
            m_cookies.take(url, answer.all("set-cookie"));
        if (!isFollowed(answer) && !hasNoBody(answer.code, m_request.method))
            status = readBody(answer);
    }
    // Every path through this function ends here, so a connection serves one exchange and an
    // unread body is simply abandoned.
    disconnect();
    return status;
}

WebExceptionStatus Transfer::connect(const QUrl& url, const QNetworkProxy& proxy, bool viaHttpProxy) {
    const bool isSecure = url.scheme() == "https";
    const QString host = url.host();
    const auto port = quint16(url.port(defaultPortOf(url)));
    // These describe one connection. A close seen on the previous one would make the next look
    // closed before its first byte.
    m_isClosed = false;
    m_isSecure = false;
    m_hasSecureClose = false;

    const auto patience = m_request.connectTimeout.count() > 0 ? Clock::duration(m_request.connectTimeout)
                                                               : Clock::duration(LongestConnect);
    // The earlier of the two limits counts. With 10 s for connecting, a total of 30 s and 25 s
    // already spent, 5 s are left. The same deadline covers the lookup, the connection and the
    // handshake.
    auto deadline = Clock::now() + patience;
    if (m_request.totalTimeout.count() > 0)
        deadline = std::min(deadline, m_begun + m_request.totalTimeout);

    if (proxy.type() != QNetworkProxy::NoProxy && !viaHttpProxy) {
        // Qt's socket speaks to the proxy itself, and is waited for at one go, since a wait for its connection that
        // times out gives it up.
        m_socket = isSecure ? secureSocket() : std::make_unique<QTcpSocket>();
        m_socket->setProxy(proxy);
        if (isSecure)
            static_cast<QSslSocket&>(*m_socket).connectToHostEncrypted(host, port);
        else
            m_socket->connectToHost(host, port);
        if (!m_socket->waitForConnected(millisecondsUntil(deadline, std::chrono::milliseconds(INT_MAX)))) {
            // Once the deadline has passed it counts as a timeout, whatever error the socket
            // names.
            const WebExceptionStatus status = Clock::now() >= deadline ? Timeout : statusOf(*m_socket);
            m_failure = status == Timeout ? "Timeout was reached" : m_socket->errorString();
            return status;
        }
        if (const WebExceptionStatus status = isSecure ? waitForHandshake(deadline) : Success; status != Success)
            return status;
        noteActivity();
        return Success;
    }

    // The host looked up is the one to connect to, thus the proxy where plain http goes through
    // one. An international name is used in its encoded form, as the resolver needs it.
    const QByteArray hop = viaHttpProxy ? proxy.hostName().toLatin1() : url.host(QUrl::FullyEncoded).toLatin1();
    if (const WebExceptionStatus status = connectTo(hop, viaHttpProxy ? proxy.port() : port, deadline);
        status != Success)
        return status;
    if (isSecure) {
        std::unique_ptr<QSslSocket> secure = secureSocket();
        // The socket receives a finished connection and has not been told a host name, so this is
        // the name that the certificate is checked against.
        secure->setPeerVerifyName(host);
        // If the socket refuses the descriptor, it still belongs to this object, and disconnect()
        // closes it.
        if (!secure->setSocketDescriptor(m_descriptor)) {
            m_failure = secure->errorString();
            return UnknownError;
        }
        m_descriptor = -1; // The socket closes it now.
        secure->startClientEncryption();
        m_socket = std::move(secure);
        if (const WebExceptionStatus status = waitForHandshake(deadline); status != Success)
            return status;
    }
    // Starts the read limit afresh, so that the time taken to connect is not counted as silence.
    noteActivity();
    return Success;
}

std::unique_ptr<QSslSocket> Transfer::secureSocket() {
    auto secure = std::make_unique<QSslSocket>();
    m_isSecure = true;
    // Told while the socket is waited on, on this thread.
    QObject::connect(secure.get(), &QSslSocket::alertReceived, secure.get(),
                     [this](QSsl::AlertLevel, QSsl::AlertType type, const QString&) {
                         // Once set, it stays set for this connection, whatever alerts follow.
                         // readBody() uses it to tell a complete answer from one cut short.
                         m_hasSecureClose = m_hasSecureClose || type == QSsl::AlertType::CloseNotify;
                     });
    return secure;
}

std::optional<WebExceptionStatus> Transfer::stopped(bool isLate) {
    // Cancelling is looked at before the time, so it is reported as such even when the limit has
    // passed too. An empty result means carry on.
    if (m_cancelled && m_cancelled->load()) {
        m_failure = "Cancelled";
        return UnknownError;
    }
    if (!isLate)
        return std::nullopt;
    m_failure = "Timeout was reached";
    return Timeout;
}

std::optional<WebExceptionStatus> Transfer::stopsConnecting(Clock::time_point deadline) {
    return stopped(Clock::now() >= deadline);
}

WebExceptionStatus Transfer::connectTo(const QByteArray& host, quint16 port, Clock::time_point deadline) {
    // An address written out needs no resolver, and no thread to wait for one.
    const addrinfo hints = streamHints(AI_NUMERICHOST | AI_NUMERICSERV);
    addrinfo* numeric = nullptr;
    if (getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &numeric) == 0) {
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(numeric, &freeaddrinfo);
        return connectToAny(host, numeric, deadline);
    }

    const std::shared_ptr<Lookup> lookup = Resolver::instance().start(host, port);
    // Waits at most a slice at a time, looking at cancellation and the deadline in between. Giving
    // up leaves the lookup to other callers that share it.
    while (!lookup->waitFor(std::chrono::milliseconds(millisecondsUntil(deadline)))) {
        if (const auto stopped = stopsConnecting(deadline))
            return *stopped;
    }
    if (lookup->error != 0) {
        m_failure = QString("Could not resolve host %1: %2").arg(host, gai_strerror(lookup->error));
        return NameResolutionFailure;
    }

    // The local pointer keeps the address list alive for as long as the attempts take.
    return connectToAny(host, lookup->addresses, deadline);
}

WebExceptionStatus Transfer::connectToAny(const QByteArray& host, const addrinfo* addresses,
                                          Clock::time_point deadline) {
    int error = 0;
    m_descriptor = connectToFirst(addresses, deadline, m_cancelled, error);
    if (m_descriptor >= 0)
        return Success;
    // Both errors mean that the exchange was stopped. With true passed, stopped() always has a
    // value, so it may be dereferenced, and it tells cancelling from lateness.
    if (error == ECANCELED || error == ETIMEDOUT)
        return *stopped(true);
    m_failure = QString("Could not connect to %1: %2").arg(host, qt_error_string(error));
    return ConnectFailure;
}

WebExceptionStatus Transfer::waitForHandshake(Clock::time_point deadline) {
    // The cast relies on the callers, which come here just when the socket was made by
    // secureSocket().
    auto& secure = static_cast<QSslSocket&>(*m_socket);
    while (!secure.isEncrypted()) {
        if (const auto stopped = stopsConnecting(deadline))
            return *stopped;
        // A wait for the handshake that times out leaves it going.
        if (!secure.waitForEncrypted(millisecondsUntil(deadline)) &&
            (secure.state() != QAbstractSocket::ConnectedState ||
             secure.error() == QAbstractSocket::SslHandshakeFailedError)) {
            // Reached when the connection is lost or the handshake itself has failed; a slice that
            // merely ran out goes round again.
            m_failure = secure.errorString();
            return statusOf(secure);
        }
    }
    return Success;
}

QByteArray Transfer::requestFor(const QUrl& url, const QNetworkProxy& proxy, bool viaProxy) const {
    using Method = HttpRequest::Method;
    // The fragment is for the client and is not sent, and dot segments are resolved:
    // "/a/../b?x=1#y" is asked for as "/b?x=1".
    const QUrl address = url.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments);
    // An HTTP proxy needs the full address, query included, to know where to go; a server gets the
    // path, and the query is added below.
    QByteArray target = viaProxy ? address.toEncoded() : address.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (!viaProxy && address.hasQuery())
        target += '?' + address.query(QUrl::FullyEncoded).toLatin1();

    const char* method = m_request.method == Method::Post ? "POST" : m_request.method == Method::Head ? "HEAD" : "GET";
    QByteArray head = method + (' ' + target) + (m_request.usesHttp10 ? " HTTP/1.0\r\n" : " HTTP/1.1\r\n");

    // Looks for the name followed directly by a colon, in either case. A line with a name alone
    // counts as given too: "Accept:" suppresses the default and is then left out itself.
    const auto isGiven = [this](QByteArrayView name) {
        return std::ranges::any_of(m_request.headers, [name](const QByteArray& line) {
            return line.size() > name.size() && line[name.size()] == ':' &&
                   QByteArrayView(line).first(name.size()).compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    const auto add = [&head](const QByteArray& line) { head += line + "\r\n"; };

    const bool hasOwnPort = url.port() != -1 && url.port() != defaultPortOf(url);
    // An IPv6 address is put in brackets, since its colons would run into the port: "::1" with
    // port 8080 becomes "[::1]:8080". The port is named just when it is not the scheme's own.
    if (QByteArray host = address.host(QUrl::FullyEncoded).toLatin1(); !isGiven("Host"))
        add("Host: " + (host.contains(':') ? '[' + host + ']' : host) +
            (hasOwnPort ? ':' + QByteArray::number(url.port()) : ""));
    // Added just where the request itself goes to the proxy. For a tunnel the Qt socket holds the
    // proxy's credentials, and the server must not see them.
    if (viaProxy && !proxy.user().isEmpty())
        add("Proxy-Authorization: Basic " + (proxy.user() + ':' + proxy.password()).toUtf8().toBase64());
    if (!isGiven("Accept"))
        add("Accept: */*");
    if (m_request.usesCookies) {
        if (const QByteArray cookies = m_cookies.cookiesFor(url); !cookies.isEmpty())
            add("Cookie: " + cookies);
    }
    for (const QByteArray& line : m_request.headers) {
        if (!line.trimmed().endsWith(':')) // A name alone only holds back a line of that name.
            add(line);
    }
    if (m_request.method == Method::Post) {
        // Tells the server where the body ends; an empty body is announced as 0.
        if (!isGiven("Content-Length"))
            add("Content-Length: " + QByteArray::number(m_request.body.size()));
        if (!isGiven("Content-Type"))
            add("Content-Type: application/x-www-form-urlencoded");
    }
    // The empty line ends the head, and a body may follow directly.
    return head + "\r\n";
}

WebExceptionStatus Transfer::readHead(Answer& answer) {
    for (;;) {
        WebExceptionStatus status = Success;
        std::optional<QByteArray> line = takeLine(status);
        if (!line) {
            // Replaces the text from takeLine(), since nothing useful has been received if the
            // connection ends within the head.
            if (status == ReceiveFailure)
                m_failure = "The server closed the connection before its answer";
            return status;
        }
        if (answer.code == 0) {
            // The status line, as "HTTP/1.1 200 OK".
            const QByteArrayList words = line->split(' ');
            bool isNumber = false;
            // A missing second word reads as empty and fails as a number. "HTTP/1.1 200 OK" gives
            // 200; a code outside 100 to 999 is refused.
            answer.code = words.value(1).toInt(&isNumber);
            if (!line->startsWith("HTTP/") || !isNumber || answer.code < 100 || answer.code > 999) {
                m_failure = "The server's answer is not HTTP";
                return UnknownError;
            }
        } else if (line->isEmpty()) {
            // An interim answer such as 100 is thrown away, which sets the code back to 0 so that
            // the next line is read as a status line. 101 is final, since after it the connection
            // no longer speaks HTTP.
            if (answer.code / 100 != 1 || answer.code == 101) {
                answer.takeLength();
                return Success;
            }
            answer = {}; // An interim answer: the real one follows.
        } else if (const qsizetype colon = line->indexOf(':'); colon > 0) {
            // Names are put in lower case for the lookups, which compare exactly. A line without a
            // colon, or starting with one, is skipped.
            answer.headers.append({line->first(colon).trimmed().toLower(), line->sliced(colon + 1).trimmed()});
        }
    }
}

std::optional<QByteArray> Transfer::takeLine(WebExceptionStatus& status) {
    // Remembers how far the buffer has been searched, so that a long line arriving in pieces is
    // not scanned from its start each time.
    for (qsizetype searched = 0;;) {
        if (const qsizetype end = m_buffer.indexOf('\n', searched); end >= 0) {
            QByteArray line = m_buffer.first(end);
            // What follows the line stays in the buffer, often the beginning of the body, and is
            // used up before the connection is read again.
            m_buffer.remove(0, end + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            return line;
        }
        searched = m_buffer.size();
        // Checked when the buffer holds no line end, so a full buffer with complete lines in it
        // passes.
        if (m_buffer.size() > LongestHead) {
            m_failure = "The server's answer has a head too long";
            status = UnknownError;
            return {};
        }
        switch (waitForBytes(status)) {
        case Wait::Ready: break;
        case Wait::Closed:
            m_failure = "The server closed the connection within its answer";
            status = ReceiveFailure;
            return {};
        case Wait::Failed: return {};
        }
    }
}

WebExceptionStatus Transfer::readBody(Answer& answer) {
    // Chunks take precedence over an announced length, which would not match the bytes on the
    // wire.
    if (answer.header("transfer-encoding").toLower().contains("chunked"))
        return readChunked(answer);

    const qint64 length = answer.length;
    for (;;) {
        // Takes no more than the answer still lacks: with a length of 10, 7 bytes in the body and
        // 5 in the buffer, it takes 3. Without a length it takes whatever is there.
        const qint64 missing = length < 0 ? m_buffer.size() : std::min(length - answer.body.size(), m_buffer.size());
        if (const WebExceptionStatus status = append(answer, QByteArrayView(m_buffer).first(missing));
            status != Success)
            return status;
        m_buffer.remove(0, missing);
        // Tested before waiting, so a length of 0 ends at once. An unknown length is -1, which no
        // size equals, and the loop then runs until the connection closes.
        if (answer.body.size() == length)
            return Success;

        WebExceptionStatus status = Success;
        switch (waitForBytes(status)) {
        case Wait::Ready: break;
        case Wait::Closed:
            // The close marks the end of an answer that gave no length; over TLS, only the close that TLS itself
            // says, where the stack tells it, since a reset or a close below it is taken for a close as well.
            if (length < 0 && (!m_isSecure || m_hasSecureClose || !isSecureCloseTold()))
                return Success;
            if (length < 0) {
                m_failure = "The connection ended without its secure close, after " +
                            QString::number(answer.body.size()) + " bytes";
                return ReceiveFailure;
            }
            m_failure =
                QString("The server closed the connection after %1 of %2 bytes").arg(answer.body.size()).arg(length);
            return ReceiveFailure;
        case Wait::Failed: return status;
        }
    }
}

WebExceptionStatus Transfer::readChunked(Answer& answer) {
    for (;;) {
        WebExceptionStatus status = Success;
        const std::optional<QByteArray> sizeLine = takeLine(status);
        if (!sizeLine)
            return status;
        bool isNumber = false;
        // The size is hexadecimal and may be followed by extensions after a semicolon: "1a;x=y"
        // means 26 bytes.
        const qint64 size = sizeLine->split(';').value(0).trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0) {
            m_failure = "The server's answer has a broken chunk";
            return ReceiveFailure;
        }
        // A chunk of size 0 is the last. The trailing lines are read and dropped, and if they
        // break off, takeLine() has set the status that is returned.
        if (size == 0) {
            // Trailing lines, up to the empty one.
            for (std::optional<QByteArray> line; (line = takeLine(status));) {
                if (line->isEmpty())
                    return Success;
            }
            return status;
        }
        // A chunk may be spread over several reads or share one with the next, so it is taken in
        // pieces until its size is used up.
        for (qint64 left = size; left > 0;) {
            if (m_buffer.isEmpty()) {
                switch (waitForBytes(status)) {
                case Wait::Ready: break;
                case Wait::Closed: m_failure = "The server closed the connection within a chunk"; return ReceiveFailure;
                case Wait::Failed: return status;
                }
            }
            const qsizetype taken = std::min<qint64>(left, m_buffer.size());
            if (status = append(answer, QByteArrayView(m_buffer).first(taken)); status != Success)
                return status;
            m_buffer.remove(0, taken);
            left -= taken;
        }
        // The line end after the data is not part of the chunk's size. Anything before it means
        // that size and data disagree, and the next size line could not be found.
        if (const std::optional<QByteArray> end = takeLine(status); !end || !end->isEmpty()) {
            if (end)
                m_failure = "The server's answer has a chunk without its line end";
            return end ? ReceiveFailure : status;
        }
    }
}

WebExceptionStatus Transfer::append(Answer& answer, QByteArrayView bytes) {
    if (bytes.isEmpty())
        return Success;
    // Checked before the bytes are added, so the body does not grow past the limit even when no
    // length was announced.
    if (answer.body.size() + bytes.size() > m_request.maxSize) {
        m_failure = QString("The answer is longer than %1 bytes").arg(m_request.maxSize);
        return MessageLengthLimitExceeded;
    }
    answer.body += bytes;
    // The first number is the body so far, and the second is the announced length, or 0 when it is
    // not known.
    if (m_progress)
        m_progress(answer.body.size(), std::max<qint64>(answer.length, 0));
    return Success;
}

std::optional<WebExceptionStatus> Transfer::outOfTime() {
    const auto now = Clock::now();
    // A limit of zero or less is switched off. The total counts from the start of the transfer,
    // the read limit from the last bytes that moved in either direction.
    return stopped((m_request.totalTimeout.count() > 0 && now - m_begun > m_request.totalTimeout) ||
                   (m_request.readTimeout.count() > 0 && now - m_lastActivity > m_request.readTimeout));
}

// Ready means that the buffer has grown, Closed that no more will come, and Failed that `status`
// and m_failure say why. Just the last sets `status`, so callers choose what a close means to
// them.
Transfer::Wait Transfer::waitForBytes(WebExceptionStatus& status) {
    for (;;) {
        // Looked at before the close, so that bytes which arrived together with it are still
        // delivered.
        if (m_socket && m_socket->bytesAvailable() > 0) {
            m_buffer += m_socket->readAll();
            noteActivity();
            return Wait::Ready;
        }
        // A secure socket stays connected after its peer has closed until an event loop would have told it, so the
        // close is also taken from the error that the wait reports, and from the peer's close of its TLS, after which
        // nothing more comes though the connection may stay open.
        if (m_isClosed || m_hasSecureClose || (m_socket && m_socket->state() != QAbstractSocket::ConnectedState))
            return Wait::Closed;
        // Comes after the check for bytes, so data already here is taken even if the limit has
        // just passed.
        if (const auto late = outOfTime()) {
            status = *late;
            return Wait::Failed;
        }
        if (!m_socket) {
            // Plain HTTP reads the descriptor itself, where a reset is told apart from a close, as Qt's socket does
            // not: an answer without a length would end at either.
            pollfd waiting{.fd = m_descriptor, .events = POLLIN, .revents = 0};
            // Nothing within the slice, or an interrupted wait, leads back to the checks for
            // cancellation and time.
            if (poll(&waiting, 1, int(Slice.count())) <= 0)
                continue;
            char bytes[64 * 1024];
            const ssize_t read = ::recv(m_descriptor, bytes, sizeof bytes, 0);
            if (read > 0) {
                m_buffer.append(bytes, read);
                noteActivity();
                return Wait::Ready;
            }
            // Zero bytes from recv() is the peer's orderly close, which the next round reports as
            // Closed.
            m_isClosed = read == 0;
            // These two mean that there was nothing to read after all or that a signal came in
            // between, so the read is tried again.
            if (read < 0 && errno != EAGAIN && errno != EINTR) {
                m_failure = "The connection broke: " + qt_error_string(errno);
                status = ReceiveFailure;
                return Wait::Failed;
            }
            continue;
        }
        const bool hasBytes = m_socket->waitForReadyRead(int(Slice.count()));
        const QAbstractSocket::SocketError error = m_socket->error();
        m_isClosed = m_isClosed || error == QAbstractSocket::RemoteHostClosedError;
        // A slice that ran out is no failure. A close is not reported here either: the next round
        // first collects any bytes that came with it.
        if (!hasBytes && !m_isClosed && error != QAbstractSocket::SocketTimeoutError) {
            m_failure = m_socket->errorString();
            status = ReceiveFailure;
            return Wait::Failed;
        }
    }
}

std::optional<WebExceptionStatus> Transfer::send(QByteArrayView bytes) {
    // The Qt socket takes all the bytes into its own buffer at once, so below its progress is
    // measured by what it still holds. On the bare descriptor the view itself shrinks.
    if (m_socket)
        m_socket->write(bytes.data(), bytes.size());
    for (;;) {
        const qint64 unsent = m_socket ? m_socket->bytesToWrite() : bytes.size();
        // An empty body is done here at once, before any wait.
        if (unsent == 0)
            return std::nullopt;
        if (const auto late = outOfTime())
            return late;
        if (m_socket) {
            if (!m_socket->waitForBytesWritten(int(Slice.count())) &&
                m_socket->error() != QAbstractSocket::SocketTimeoutError) {
                m_failure = m_socket->errorString();
                return UnknownError;
            }
            // Counts as activity just when some bytes have left, so a peer that stops reading runs
            // into the read limit.
            if (m_socket->bytesToWrite() < unsent)
                noteActivity();
            continue;
        }
        // The flag makes a broken connection return an error here instead of raising SIGPIPE,
        // which by default ends the process.
        const ssize_t sent = ::send(m_descriptor, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes = bytes.sliced(sent);
            noteActivity();
        } else if (errno == EAGAIN || errno == EINTR) {
            // The system's send buffer is full, so this waits for room, up to a slice, and then
            // looks at cancellation and the limits again.
            pollfd waiting{.fd = m_descriptor, .events = POLLOUT, .revents = 0};
            poll(&waiting, 1, int(Slice.count()));
        } else {
            m_failure = "Could not send: " + qt_error_string(errno);
            return UnknownError;
        }
    }
}
