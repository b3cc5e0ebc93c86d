#include "engine/http/Transfer.h"

#include <QUrl>

namespace {

constexpr long MostRedirects = 5;

bool isThisMachine(const QUrl& url) {
    const QString host = url.host();
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

void lockJar(CURL*, curl_lock_data, curl_lock_access, void* mutex) {
    static_cast<std::recursive_mutex*>(mutex)->lock();
}

void unlockJar(CURL*, curl_lock_data, void* mutex) {
    static_cast<std::recursive_mutex*>(mutex)->unlock();
}

QByteArray revalidationOf(CURL* transfer) {
    const auto header = [transfer](const char* name) {
        curl_header* found = nullptr;
        return curl_easy_header(transfer, name, 0, CURLH_HEADER, -1, &found) == CURLHE_OK ? QByteArray(found->value)
                                                                                          : "";
    };
    if (header("Cache-Control").contains("no-store"))
        return {};
    if (const QByteArray tag = header("ETag"); !tag.isEmpty())
        return "If-None-Match: " + tag;
    const QByteArray date = header("Last-Modified");
    return date.isEmpty() ? date : "If-Modified-Since: " + date;
}

} // namespace

CookieJar::CookieJar() : m_share(curl_share_init(), &curl_share_cleanup) {
    curl_share_setopt(m_share.get(), CURLSHOPT_USERDATA, &m_mutex);
    curl_share_setopt(m_share.get(), CURLSHOPT_LOCKFUNC, &lockJar);
    curl_share_setopt(m_share.get(), CURLSHOPT_UNLOCKFUNC, &unlockJar);
    curl_share_setopt(m_share.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

void CookieJar::attach(CURL* transfer) const {
    curl_easy_setopt(transfer, CURLOPT_SHARE, m_share.get());
    curl_easy_setopt(transfer, CURLOPT_COOKIEFILE, ""); // Switches cookies on without reading a file.
}

void CookieJar::clear() {
    const Transfer holder({.usesCookies = true}, *this);
    curl_easy_setopt(holder.handle(), CURLOPT_COOKIELIST, "ALL");
}

Transfer::Transfer(HttpRequest request, const CookieJar& cookies, Progress progress)
    : m_request(std::move(request)), m_progress(std::move(progress)) {
    setAddress();
    setMethod();
    setHeaders();
    if (m_request.usesCookies)
        cookies.attach(handle());
    if (m_request.usesHttp10)
        set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});

    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, long(m_request.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, long(m_request.totalTimeout.count()));
    set(CURLOPT_WRITEFUNCTION, &onData);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &onTick);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
}

void Transfer::setAddress() {
    const QUrl url(m_request.url);
    set(CURLOPT_URL, url.toEncoded().constData());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    if (isThisMachine(url))
        set(CURLOPT_PROXY, "");
}

void Transfer::setMethod() {
    if (m_request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{m_request.body.size()});
        set(CURLOPT_POSTFIELDS, m_request.body.constData());
        return;
    }
    set(CURLOPT_NOBODY, long{m_request.method == HttpRequest::Method::Head});
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MostRedirects);
}

void Transfer::setHeaders() {
    // An empty "Expect" spares a large upload the wait for the server's go-ahead.
    for (const QByteArray& line : m_request.headers + QByteArrayList{"Expect:"})
        m_headers.reset(curl_slist_append(m_headers.release(), line.constData()));
    set(CURLOPT_HTTPHEADER, m_headers.get());
}

size_t Transfer::onData(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.m_body.size() + qsizetype(size) > transfer.m_request.maxSize)
        return 0;
    transfer.m_body.append(data, qsizetype(size));
    return size;
}

int Transfer::onTick(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<Transfer*>(self);
    curl_off_t connectedAfter = 0;
    curl_easy_getinfo(transfer.handle(), CURLINFO_PRETRANSFER_TIME_T, &connectedAfter);

    const bool hasMoved = std::exchange(transfer.m_bytesMoved, received + sent) != received + sent;
    if (hasMoved || connectedAfter == 0)
        transfer.m_lastActivity = Clock::now();
    if (hasMoved && received > 0 && transfer.m_progress)
        transfer.m_progress(received, expected);

    const auto limit = transfer.m_request.readTimeout;
    return limit.count() > 0 && Clock::now() - transfer.m_lastActivity > limit;
}

WebExceptionStatus Transfer::statusOf(CURLcode result) {
    using enum WebExceptionStatus;
    switch (result) {
    case CURLE_OK: return Success;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return NameResolutionFailure;
    case CURLE_COULDNT_CONNECT: return ConnectFailure;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_ABORTED_BY_CALLBACK: // by onTick()
        return Timeout;
    case CURLE_PEER_FAILED_VERIFICATION: return TrustFailure;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR: return ReceiveFailure;
    case CURLE_WRITE_ERROR: // by onData()
        return MessageLengthLimitExceeded;
    default: return UnknownError;
    }
}

HttpResponse Transfer::finish(CURLcode result) {
    long code = 0;
    curl_off_t contentLength = -1;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength);

    HttpResponse response{.status = statusOf(result), .code = int(code), .contentLength = contentLength};
    if (!response.isSuccess()) {
        const bool timedOut = response.status == WebExceptionStatus::Timeout;
        response.message = curl_easy_strerror(timedOut ? CURLE_OPERATION_TIMEDOUT : result);
    } else if (code / 100 != 2) {
        response.status = WebExceptionStatus::ProtocolError;
        response.message = QString("The server answered with status %1").arg(code);
    } else {
        response.body = std::move(m_body);
        response.revalidation = revalidationOf(handle());
        if (m_request.decode)
            m_request.decode(response);
    }
    return response;
}
