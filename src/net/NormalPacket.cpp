#include "net/NormalPacket.h"

#include "core/AppConfig.h"
#include "net/ClientLog.h"
#include "net/PacketFeedback.h"
#include "net/THttpClient.h"
#include "protocol/Catalogue.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double RetryInterval = 5;
/// The tries after which a call that keeps failing while other calls are answered goes to the end of the queue, lest
/// it hold back all the others. While none is answered, as in a tunnel, it keeps its place.
constexpr int MostTriesInPlace = 3;

bool isOffline() {
    return AppConfig::Instance().ConnectType == PacketConst::ConnectType::NotConnect;
}

/// An answer that cannot be read fails as a garbled one would, so that the learner hears of it and it is tried again.
HttpResponse unreadable(const HttpResponse& answer) {
    return {.status = WebExceptionStatus::UnknownError, .code = answer.code, .message = "Unreadable answer"};
}

/// Fills the exchange's answer from the response: false if it cannot be read. A notice, which has none, reads any.
bool readsAnswer(const Exchange& exchange, const HttpResponse& response) {
    return !exchange.ack || ThPacket::deserialize(response.body, *exchange.ack);
}

} // namespace

QString NormalPacket::GetUri(const Exchange& exchange) {
    return GetUri(exchange.op);
}

QString NormalPacket::GetUri(Operator operation) {
    return AppConfig::Instance().IPAdress + ThPacket::findOperation(operation)->address();
}

NormalPacket::Outcome NormalPacket::SendPacket(const Exchange& exchange) {
    if (isOffline())
        return Outcome::Answered;

    noteSetting(exchange);
    sendWaitingFirst();
    const HttpResponse response = Http::send(THttpClient::request(GetUri(exchange), *exchange.req, exchange.requestId));
    if (!response.isSuccess()) {
        if (const auto refused = exchange.refusalHandler(response))
            refused();
        else
            PacketFeedback::get().OnWebException(response, GetUri(exchange));
        return response.status == WebExceptionStatus::ProtocolError ? Outcome::Refused : Outcome::Unreachable;
    }
    ++m_answered;
    if (!readsAnswer(exchange, response)) {
        clientLog("Unreadable answer - " + GetUri(exchange), ClientLogType::Error);
        PacketFeedback::get().OnWebException(unreadable(response), GetUri(exchange));
        return Outcome::Unreadable;
    }
    return Outcome::Answered;
}

// A lesson's answers that wait for their retry must reach the server before its result does, or the result is
// scored without them and they arrive afterwards as the start of another lesson.
void NormalPacket::sendWaitingFirst() {
    if (m_isHeld)
        return;
    // Only those waiting now: one whose answer cannot be read goes back to the queue's end.
    for (size_t waiting = m_retryPacketQueue.size(); waiting > 0 && !m_retryPacketQueue.empty(); --waiting) {
        const Waiting next = m_retryPacketQueue.front();
        const Exchange& exchange = next.exchange;
        const HttpResponse response =
            Http::send(THttpClient::request(GetUri(exchange), *exchange.req, exchange.requestId));
        if (!response.isSuccess())
            return; // It waits on; the blocking call is likely to fail too, and says so.
        m_retryPacketQueue.pop_front();
        receive({exchange, response, readsAnswer(exchange, response), m_session}, next.order);
    }
}

// Once a newer call of the same thing has been sent, an older one that waits for its retry, or that fails later, would
// reach the server after it and put the older value back, while the screen shows the newer one.
void NormalPacket::noteSetting(const Exchange& exchange) {
    if (!exchange.setting)
        return;
    m_newestSettings[{exchange.op, *exchange.setting}] = exchange.requestId;
    std::erase_if(m_retryPacketQueue, [this](const Waiting& queued) {
        if (!isSuperseded(queued.exchange))
            return false;
        m_failures.remove(queued.order);
        m_sharers.remove(queued.exchange.requestId);
        return true;
    });
}

bool NormalPacket::isSuperseded(const Exchange& exchange) const {
    return isSuperseded(exchange, m_newestSettings);
}

bool NormalPacket::isSuperseded(const Exchange& exchange,
                                const std::map<std::pair<Operator, QByteArray>, QByteArray>& newestSettings) {
    if (!exchange.setting)
        return false;
    const auto newest = newestSettings.find({exchange.op, *exchange.setting});
    return newest != newestSettings.end() && newest->second != exchange.requestId;
}

void NormalPacket::SendAsyncPacket(const Exchange& exchange) {
    sendAsync(exchange, ++m_sent);
}

void NormalPacket::sendAsync(const Exchange& exchange, quint64 order) {
    if (isOffline())
        return;

    noteSetting(exchange);
    HttpRequest request = THttpClient::request(GetUri(exchange), *exchange.req, exchange.requestId);
    const auto isReadable = std::make_shared<bool>(!exchange.ack);
    if (exchange.ack) {
        request.decode = [isReadable, ack = exchange.ack](const HttpResponse& response) {
            *isReadable = ThPacket::deserialize(response.body, *ack);
        };
    }
    m_onTheWay.insert(order);
    const auto done = [this, exchange, isReadable, order, session = m_session](const HttpResponse& response) {
        m_onTheWay.erase(order);
        m_retriesOnTheWay.erase(order);
        receive({exchange, response, *isReadable, session}, order);
        emit ended();
    };
    Http::start(std::move(request), {this, done});
}

void NormalPacket::DropRetries() {
    m_retryPacketQueue.clear();
    m_onTheWay.clear();
    m_retriesOnTheWay.clear();
    m_failures.clear();
    m_newestSettings.clear();
    m_sharers.clear();
    m_retries.stop();
    m_isHeld = false;
    ++m_session;
}

void NormalPacket::HoldRetries() {
    m_isHeld = true;
    m_retries.stop();
}

void NormalPacket::ResumeRetries() {
    m_isHeld = false;
    if (!m_retryPacketQueue.empty() && !m_retries.isRunning())
        m_retries = retryAll();
}

void NormalPacket::SetAsideRetries() {
    m_setAside = {.waiting = std::move(m_retryPacketQueue),
                  .sharers = std::move(m_sharers),
                  .newestSettings = std::move(m_newestSettings),
                  .session = m_session};
    // The account that has come starts afresh, as after a sign-out.
    DropRetries();
}

void NormalPacket::TakeBackSetAside() {
    SetAside kept = std::exchange(m_setAside, {});
    // A thing that the learner has set again since they came back has its newer value on the way already.
    for (const auto& [thing, requestId] : kept.newestSettings)
        m_newestSettings.try_emplace(thing, requestId);
    for (Waiting& waiting : kept.waiting) {
        std::vector<Exchange> sharers = kept.sharers.take(waiting.exchange.requestId);
        if (isSuperseded(waiting.exchange))
            continue;
        if (!sharers.empty())
            std::ranges::move(sharers, std::back_inserter(m_sharers[waiting.exchange.requestId]));
        insertByOrder(m_retryPacketQueue, std::move(waiting));
    }
    if (!m_isHeld && !m_retryPacketQueue.empty() && !m_retries.isRunning())
        m_retries = retryAll();
}

void NormalPacket::DropSetAside() {
    m_setAside = {};
}

void NormalPacket::insertByOrder(std::deque<Waiting>& queue, Waiting waiting) {
    queue.insert(std::ranges::upper_bound(queue, waiting.order, {}, &Waiting::order), std::move(waiting));
}

void NormalPacket::receive(RecvAsyncPacket packet, quint64 order) {
    const Exchange& exchange = packet.exchange;
    const bool isUnreadable = packet.response.isSuccess() && exchange.ack && !packet.isReadable;
    if (isUnreadable)
        packet.response = unreadable(packet.response);
    const bool hasFailed = !packet.response.isSuccess();
    if (!hasFailed) {
        m_failures.remove(order);
        ++m_answered;
    }
    // Reporting a failure sends a log, so a failed log must go unreported.
    if (exchange.op == Operator::ClientLogNtf)
        return;

    // A call of the away learner's whose calls are kept apart joins them, and not the queue of the account that has
    // come.
    const bool isSetAside = m_setAside.session == packet.session && packet.session != m_session;
    const bool isRetried = hasFailed && (packet.session == m_session || isSetAside) && !exchange.failed &&
                           packet.response.status != WebExceptionStatus::ProtocolError &&
                           !isSuperseded(exchange, isSetAside ? m_setAside.newestSettings : m_newestSettings);
    QHash<QByteArray, std::vector<Exchange>>& sharerLists = isSetAside ? m_setAside.sharers : m_sharers;
    if (isRetried && isSetAside) {
        insertByOrder(m_setAside.waiting, {exchange, order});
    } else if (isRetried) {
        // A call that waits for its retry keeps the same call out of the queue, lest a poll that goes on failing fill
        // it: the later one takes the waiting one's answer. Not a booking, which is another action of the learner's
        // and goes again under its own id, nor another call of the same operator.
        if (Waiting* same = exchange.booksEachTime ? nullptr : queuedAlike(exchange)) {
            // This one may itself have gone again from the queue while others took its answer, and another like it
            // has taken its place since: they wait behind that one with it, as nothing will answer this one's id.
            std::vector<Exchange> sharers = m_sharers.take(exchange.requestId);
            Exchange joining = exchange;
            // A setting waits in the place of a plain call of the same request, which takes the setting's answer in
            // turn: a newer setting so drops them both, where the plain one would put the older value back after it.
            if (exchange.setting && !same->exchange.setting) {
                std::swap(joining, same->exchange);
                std::ranges::move(m_sharers.take(joining.requestId), std::back_inserter(sharers));
            }
            if (joining.success || joining.forbidden || joining.tooMany || joining.finished)
                sharers.push_back(std::move(joining));
            if (!sharers.empty())
                std::ranges::move(sharers, std::back_inserter(m_sharers[same->exchange.requestId]));
            m_failures.remove(order);
        } else {
            // One whose answer cannot be read has reached the server, and goes to the end, lest it hold up the others
            // for as long as its answer stays garbled; so does one that has failed again and again.
            if (isUnreadable || hasFailedWhileOthersWent(order)) {
                m_failures.remove(order);
                order = ++m_sent;
            }
            queueRetry(exchange, order);
        }
    }
    // Those that took this call's answer hear it now, unless it is to be tried again.
    const std::vector<Exchange> sharers = isRetried ? std::vector<Exchange>() : sharerLists.take(exchange.requestId);
    const HttpResponse response = packet.response;
    const int session = packet.session;

    packet.isLast = !isRetried;
    if (hasFailed || exchange.ack || exchange.success || exchange.finished)
        m_recvPacketQueue.push_back(std::move(packet));
    for (const Exchange& sharer : sharers) {
        // A refusal that is not its own to hear has been reported with the waiting call's.
        if (response.isSuccess()) {
            Exchange heard = sharer;
            if (sharer.isPoll) {
                // The poll's news goes to the caller of the one that was answered; this one hears only that it has
                // come. It is delivered all the same, with no answer to read, so that whoever waits on its id hears it
                // settle.
                heard.ack = nullptr;
                heard.success = sharer.joined;
            }
            m_recvPacketQueue.push_back({heard, response, readsAnswer(heard, response), session});
        } else if (sharer.refusalHandler(response)) {
            m_recvPacketQueue.push_back({sharer, response, false, session});
        } else if (sharer.finished) {
            m_recvPacketQueue.push_back(
                {.exchange = sharer, .response = response, .session = session, .isReported = true});
        }
    }
    if (!m_recvPacketQueue.empty() && !m_delivery.isRunning())
        m_delivery = deliverAll();
}

NormalPacket::Waiting* NormalPacket::queuedAlike(const Exchange& exchange) {
    const QByteArray request = ThPacket::serialize(*exchange.req);
    const auto same = std::ranges::find_if(m_retryPacketQueue, [&](const Waiting& queued) {
        return queued.exchange.op == exchange.op && !queued.exchange.booksEachTime &&
               ThPacket::serialize(*queued.exchange.req) == request;
    });
    return same == m_retryPacketQueue.end() ? nullptr : &*same;
}

Routine NormalPacket::deliverAll() {
    while (!m_recvPacketQueue.empty()) {
        co_await nextFrame();
        const RecvAsyncPacket packet = std::move(m_recvPacketQueue.front());
        m_recvPacketQueue.pop_front();
        deliver(packet);
    }
}

void NormalPacket::deliver(const RecvAsyncPacket& packet) {
    emit settled(packet.exchange.requestId);
    const HttpResponse& response = packet.response;
    if (response.isSuccess()) {
        if (packet.isReadable)
            packet.exchange.complete();
    } else if (const auto refused = packet.exchange.refusalHandler(response)) {
        if (packet.session == m_session)
            refused();
    } else if (packet.exchange.failed && !response.isUnauthorized()) {
        // Not a lapsed session, which is the whole game's to mend, whoever asked.
        if (packet.session != m_session)
            return;
        qWarning().noquote() << "No answer to" << GetUri(packet.exchange) << "-" << response.message;
        packet.exchange.failed(packet.exchange);
        return;
    } else if (!packet.isReported) {
        PacketFeedback::get().OnWebException(response, GetUri(packet.exchange));
    }
    if (packet.isLast && packet.exchange.finished)
        packet.exchange.finished();
}

// The server works some calls out in the order in which they come, as a lesson's answers into its combo, so a call that
// fails again goes before those that were sent after it.
void NormalPacket::queueRetry(const Exchange& exchange, quint64 order) {
    insertByOrder(m_retryPacketQueue, {exchange, order});
    if (!m_isHeld && !m_retries.isRunning())
        m_retries = retryAll();
}

bool NormalPacket::hasFailedWhileOthersWent(quint64 order) {
    Failures& failures = m_failures[order];
    if (failures.tries == 0 || failures.answeredBefore != m_answered)
        ++failures.tries;
    failures.answeredBefore = m_answered;
    return failures.tries >= MostTriesInPlace;
}

bool NormalPacket::isEarlierOnTheWay(quint64 order) const {
    return !m_onTheWay.empty() && *m_onTheWay.begin() < order;
}

Routine NormalPacket::retryAll() {
    while (!m_retryPacketQueue.empty()) {
        // The front one's last try, or a call sent before it, is still on the way, and if it fails it goes first.
        while (!m_retryPacketQueue.empty() && isEarlierOnTheWay(m_retryPacketQueue.front().order))
            co_await emitted(this, &NormalPacket::ended);
        co_await seconds(RetryInterval);
        if (m_retryPacketQueue.empty())
            break; // A blocking call has sent them meanwhile.
        qWarning() << "retryPacketQueue.Count -" << m_retryPacketQueue.size();
        const Waiting next = m_retryPacketQueue.front();
        m_retryPacketQueue.pop_front();
        if (!isOffline()) {
            m_retriesOnTheWay.insert(next.order);
            emit resending(next.exchange);
        }
        sendAsync(next.exchange, next.order);
    }
}
