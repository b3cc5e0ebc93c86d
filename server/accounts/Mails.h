#pragma once

#include "protocol/Common.h"
#include "server/Call.h"

namespace Server {

/// Announced by a domain that leaves mail for a learner, such as a reward or an invitation: the mailbox keeps it.
struct MailToSend {
    LearnerId to = 0;
    std::optional<LearnerId> from;
    MailType type = MailType::GM_Message;
    QString text; ///< A string key, which the game formats with `args`.
    QStringList args;
    int itemIndex = 0;
    int itemCount = 0;
    int days = 7;
};

/// Announced when the learner takes a challenge invitation out of the mailbox, with the mail's arguments. The
/// challenges' domain answers with the challenge that the learner now takes part in, if the invitation still holds.
struct ChallengeInvitationTaken {
    QStringList args;
    std::optional<ChallengeType> joined;
};

} // namespace Server
