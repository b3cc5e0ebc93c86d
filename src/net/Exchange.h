#pragma once

#include "core/Callback.h"
#include "protocol/Message.h"
#include "protocol/Operator.h"

#include <QPointer>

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
    /// For a call that held touches off while the learner waited for its answer: the screen that they waited on (or,
    /// for a call made by a late answer that found them elsewhere, the one that that answer's call was waited on).
    std::optional<QPointer<QObject>> waitedOn;
    /// An attempt has failed, which let the learner go on while the call waits for its retry.
    bool isLate = false;

    static QByteArray newRequestId();

    /// Runs `success`, which ends early if it meets a damaged packed record.
    void complete() const;
};
