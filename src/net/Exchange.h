#pragma once

#include "core/Callback.h"
#include "engine/Http.h"
#include "protocol/Message.h"
#include "protocol/Operator.h"

#include <optional>

/// What one call of the server sends, and where its answer goes.
struct Exchange {
    Operator op;
    std::shared_ptr<const ThPacket::Message> req;
    std::shared_ptr<ThPacket::Message> ack; ///< Filled by the answer. A notice has none.
    std::function<void()> success;
    /// Names this request to the server, which answers it again from what it kept when it comes a second time.
    QByteArray requestId = newRequestId();
    /// For a call that sets something which the learner may set again at once: what it sets, among the things that
    /// its operator sets. The newest call of each thing wins; an older one that failed is not sent again after it.
    std::optional<QByteArray> setting;
    /// For a call whose screen has a way on of its own: a failure on the way, or an error status of the server's, comes
    /// here with the exchange, instead of the toast or the box that closes the game, and is not queued to be sent
    /// again. A lapsed session still leads to signing in again, as for any call, and one made before a sign-out comes
    /// nowhere. The exchange keeps its request id, so that it can be sent again as the same request.
    std::function<void(const Exchange&)> failed;
    /// For a blocking call that the server forbids once the learner has reached a limit, or a setting in the background
    /// that they may have lost the right to make: that refusal comes here, for the screen to say so, instead of the box
    /// that closes the game. Other failures go as they would without it.
    std::function<void()> forbidden;
    /// For a call that the server takes only so many of from one address for a while, as a sign-in's password: its
    /// refusal of one too many (429) comes here, for the screen to ask the learner to wait, instead of the box that
    /// closes the game.
    std::function<void()> tooMany;
    /// For an asynchronous call whose caller keeps track of it until nothing more can come of it: runs after the answer
    /// has been taken, or after a refusal or another error status has been shown or handled, or once it has failed on
    /// the way after a sign-out; not while it waits to be tried again, which it then runs after. A sign-out drops the
    /// calls that wait, and theirs runs no more. Not for a call with `failed`, whose handler has the say.
    std::function<void()> finished;
    /// For a call sent with the busy sign whose screen must take no touch until it is answered, as a friend room's
    /// check: each time it goes again after a failure, the busy sign is up again while it is on the way.
    bool busyOnRetry = false;
    /// For a call that books something each time it is made, as a spend or a grant: two of the same request are two
    /// of the learner's actions, so one that fails while the same request waits for its retry waits under its own id
    /// instead of taking that one's answer.
    bool booksEachTime = false;
    /// For a poll, whose every answer tells what has happened since the one before: one that fails while the same poll
    /// waits for its retry is not given the waiting one's answer, whose news the waiting one's caller hears already and
    /// would so hear twice. Once that answer has come, `joined` runs in its place, if there is one.
    bool isPoll = false;
    std::function<void()> joined;

    /// Whether `response` is a refusal that `forbidden` is there for.
    bool isForbiddenHere(const HttpResponse& response) const { return forbidden && response.isForbidden(); }
    /// The callback that `response`'s refusal goes to, `forbidden` or `tooMany`, when this call has one for it.
    std::function<void()> refusalHandler(const HttpResponse& response) const {
        if (isForbiddenHere(response))
            return forbidden;
        return tooMany && response.isTooMany() ? tooMany : nullptr;
    }

    static QByteArray newRequestId();

    /// Runs `success`, which ends early if it meets a damaged packed record.
    void complete() const;
};
