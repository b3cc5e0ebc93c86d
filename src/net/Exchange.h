#pragma once

#include "core/Callback.h"
#include "protocol/Message.h"
#include "protocol/Operator.h"

/// What one call of the server sends, and where its answer goes.
struct Exchange {
    Operator op;
    std::shared_ptr<const ThPacket::Message> req;
    std::shared_ptr<ThPacket::Message> ack; ///< Filled by the answer. A notice has none.
    std::function<void()> success;
    /// Names this request to the server, which answers it again from what it kept when it comes a second time.
    QByteArray requestId = newRequestId();
    /// The screen that the learner was on as the call was made, or as the call whose answer made this one was.
    QPointer<QObject> askedFrom;
    /// Whether an attempt has failed: that lets the learner go on while the call waits for its retry, so its answer
    /// may find them on another screen.
    bool isLate = false;

    static QByteArray newRequestId();

    /// Runs `success`, which ends early if it meets a damaged packed record.
    void complete() const;
};
