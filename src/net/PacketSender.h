#pragma once

#include "net/Answer.h"
#include "net/Exchange.h"

/// The ways to call the server. Callbacks run on the main thread and, but for SendAsyncOrFail(), never hear of a
/// failure on the way: those are shown to the learner and tried again.
///
/// Where a call takes `forbidden`, the server's refusal of it runs that in place of the box that closes the game,
/// unless a sign-out came before it. It is for a call that the learner may have lost the right to make, as on another
/// device, or that the server forbids once they have reached a limit; an empty one leaves the box.
///
///     PacketSender::SendAsync(ThPacket::User::ExistNicknameReq{.nickname = name}, callback);
namespace PacketSender {

/// Switches the spinner on or off for the next SendAsync(), Send() or Send_Bin(), which switches it on again.
void SetSpinner(bool isShown);
bool Spinner();

namespace detail {

void sendAsync(const Exchange& exchange);
void sendAsyncOrFail(Exchange exchange, Callback<Callback<>> failed);
void send(const Exchange& exchange);
bool sendAtOnce(const Exchange& exchange);

template <class Req>
Exchange exchangeOf(Req req, Callback<> success) {
    static_assert(std::is_void_v<typename Req::Answer>, "a request needs a callback for its answer");
    // A notice that nobody waits for is not delivered at all.
    std::function<void()> delivered;
    if (success)
        delivered = std::move(success);
    return {Req::operation, std::make_shared<Req>(std::move(req)), nullptr, std::move(delivered)};
}

template <class Req, class Ack>
Exchange exchangeOf(Req req, Answer<Ack> success) {
    static_assert(std::is_same_v<typename Req::Answer, Ack>, "that is not this request's answer");
    const auto ack = std::make_shared<Ack>();
    return {Req::operation, std::make_shared<Req>(std::move(req)), ack, [success, ack] { success(ack); }};
}

/// As above, with the callback for a refusal (403).
template <class Req, class Success>
Exchange exchangeOf(Req req, Success success, Callback<> forbidden) {
    Exchange exchange = exchangeOf(std::move(req), std::move(success));
    if (forbidden)
        exchange.forbidden = std::move(forbidden);
    return exchange;
}

inline void sendAsyncTracked(Exchange exchange, Callback<> finished) {
    if (finished)
        exchange.finished = std::move(finished);
    sendAsync(exchange);
}

} // namespace detail

/// Does not block.
template <class Req, class Ack>
void SendAsync(Req req, Answer<Ack> success, Callback<> forbidden = {}) {
    detail::sendAsync(detail::exchangeOf(std::move(req), std::move(success), std::move(forbidden)));
}

/// Does not block. A notice calls nothing back.
template <class Ntf>
void SendAsync(Ntf notice) {
    detail::sendAsync(detail::exchangeOf(std::move(notice), Callback<>()));
}

/// Like SendAsync(), for a call whose answer takes the learner on, as a friend room's check: a tap meanwhile would go
/// on from a screen that the answer clears. With the spinner, it holds the screen also while it goes again after a
/// failure; between the tries touches pass, so that a server that stays down does not hold the screen for ever.
template <class Req, class Ack>
void SendAsyncHolding(Req req, Answer<Ack> success) {
    Exchange exchange = detail::exchangeOf(std::move(req), std::move(success));
    exchange.busyOnRetry = true;
    detail::sendAsync(exchange);
}

/// Like SendAsync(), for a call whose repeat is a second spend or grant, where the learner may make the same request
/// twice: each is sent again under its own id until the server has it, and each hears its own answer.
/// A plain SendAsync() of a request that waits takes the waiting one's answer; a booking never does.
template <class Req, class Ack>
void SendAsyncBooking(Req req, Answer<Ack> success) {
    Exchange exchange = detail::exchangeOf(std::move(req), std::move(success));
    exchange.booksEachTime = true;
    detail::sendAsync(exchange);
}

/// Like SendAsync(), for a poll whose every answer tells what has happened since the one before. One that fails while
/// the same poll waits for its retry takes no copy of that one's answer, which would bring its news a second time:
/// once the answer has come to the waiting one's caller, `joined` runs instead.
template <class Req, class Ack>
void SendAsyncPoll(Req req, Answer<Ack> success, Callback<> joined = {}) {
    Exchange exchange = detail::exchangeOf(std::move(req), std::move(success));
    exchange.isPoll = true;
    if (joined)
        exchange.joined = std::move(joined);
    detail::sendAsync(exchange);
}

/// `success` is as for SendAsync() of a notice.
template <class Ntf>
void SendAsyncBooking(Ntf notice, Callback<> success = {}, Callback<> forbidden = {}) {
    Exchange exchange = detail::exchangeOf(std::move(notice), std::move(success), std::move(forbidden));
    exchange.booksEachTime = true;
    detail::sendAsync(exchange);
}

/// Does not block, for a call that grants something and whose screen has its own way on where no answer comes. A call
/// that fails, on the way or by the server's error status, is sent again as the same request, under the same key, so
/// that the server books it once; when it has failed that often, `failed` runs with a callback that sends it once
/// more so. Nothing else is shown of the failures, but for a lapsed session, which leads to signing in again as for
/// any call.
template <class Req, class Ack>
void SendAsyncOrFail(Req req, Answer<Ack> success, Callback<Callback<>> failed) {
    detail::sendAsyncOrFail(detail::exchangeOf(std::move(req), std::move(success)), std::move(failed));
}

/// Does not block; `success` runs once the server has taken the notice.
template <class Ntf>
void SendAsync(Ntf notice, Callback<> success, Callback<> forbidden = {}) {
    detail::sendAsync(detail::exchangeOf(std::move(notice), std::move(success), std::move(forbidden)));
}

/// Does not block, for a notice whose caller keeps track of it: `finished` runs once nothing more can come of it, after
/// the server has taken it, or after its refusal has been shown as for any call, or once it has failed after a
/// sign-out. A failure on the way has it tried again first.
template <class Ntf>
void SendAsyncTracked(Ntf notice, Callback<> finished) {
    detail::sendAsyncTracked(detail::exchangeOf(std::move(notice), Callback<>()), std::move(finished));
}

/// The same for a request: `finished` runs after `success`, or as for a notice where no answer comes.
template <class Req, class Ack>
void SendAsyncTracked(Req req, Answer<Ack> success, Callback<> finished) {
    detail::sendAsyncTracked(detail::exchangeOf(std::move(req), std::move(success)), std::move(finished));
}

/// Does not block, for a notice that sets something which the learner may set again at once, as a switch. `subject`
/// tells it from the other things that its operator sets, and is empty where there is one. If it fails, it is sent
/// again only while no newer one of the same thing has been sent, whose value it would otherwise put back. `taken`
/// runs once the server has taken it; not for one refused, nor for one dropped so. It runs also when the answer comes
/// after a sign-out, so it must not take for granted that the learner who sent it is still the one signed in.
/// A refusal whose `forbidden` has lost its owner by then is told nothing, as the screen that would show it has closed.
template <class Ntf>
void SendAsyncSetting(Ntf notice, QByteArray subject = {}, Callback<> taken = {}, Callback<> forbidden = {}) {
    Exchange exchange = detail::exchangeOf(std::move(notice), std::move(taken), std::move(forbidden));
    exchange.setting = std::move(subject);
    detail::sendAsync(exchange);
}

/// Gives the spinner a tenth of a second to show, then blocks. A notice takes a plain `Callback<>`.
template <class Req, class... Ack>
void Send(Req req, Callback<Ack...> success = {}, Callback<> forbidden = {}) {
    detail::send(detail::exchangeOf(std::move(req), std::move(success), std::move(forbidden)));
}

/// Like Send(), for a call that the server takes only so many of from one address for a while, as a sign-in's
/// password: its refusal of one too many (429) runs `tooMany` in place of the box that closes the game.
template <class Req, class Ack>
void SendLimited(Req req, Answer<Ack> success, Callback<> tooMany) {
    Exchange exchange = detail::exchangeOf(std::move(req), std::move(success));
    if (tooMany)
        exchange.tooMany = std::move(tooMany);
    detail::send(exchange);
}

/// Like Send(), for an answer that comes packed: `binary` makes the full answer out of it.
template <class Req, class AckBin, class Ack>
void Send_Bin(Req req, void (*binary)(const AckBin&, Ack&), const std::type_identity_t<Answer<Ack>>& success) {
    const auto unpack = [binary, success](const std::shared_ptr<AckBin>& packed) {
        const auto ack = std::make_shared<Ack>();
        binary(*packed, *ack);
        success(ack);
    };
    Send(std::move(req), Answer<AckBin>::permanent(unpack));
}

/// Blocks at once, without a spinner: unless the first attempt fails, `success` has run when this returns. Gives
/// whether the call is settled: answered, or refused by the server, which no second attempt would change; false while
/// a failure on the way has it tried again. `forbidden` is as for SendAsync().
template <class Req, class... Ack>
bool Send_1Frame(Req req, Callback<Ack...> success = {}, Callback<> forbidden = {}) {
    return detail::sendAtOnce(detail::exchangeOf(std::move(req), std::move(success), std::move(forbidden)));
}

} // namespace PacketSender
