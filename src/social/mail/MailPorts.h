#pragma once

#include "core/Port.h"
#include "protocol/Common.h"

#include <QtGlobal>

/// What has changed home's mail count so far, read as a request goes out. Home takes the server's count and the
/// claims' answers as they come, in any order: one that crossed a change of the other kind on its way may already be
/// in it, or missing from it, and home then asks the server for the count again.
struct MailTally {
    quint64 claimsSettled = 0; ///< Claims whose answers home has taken.
    quint64 countsTaken = 0;   ///< Counts of the server's that home has taken.
};

/// What the mailbox tells home, whose badges count the mail and the team's news.
class HomeMailBadges : public Port<HomeMailBadges> {
public:
    /// Read as a claim or a count is asked for, to be handed back with its answer.
    virtual MailTally tally() const { return {}; }
    /// A mail was claimed and left the mailbox; `sent` is the tally as the claim went out. Where home has taken a count
    /// of the server's since, which may have heard of the claim already, it asks for the count instead.
    virtual void mailTaken(const MailTally& /*sent*/) {}
    /// A mail has left the mailbox without saying so, as one that ran out: home asks the server for its count.
    virtual void recount() {}
    /// The server counts this much live mail, in its answer to a request sent at the tally `asked`. Where a claim has
    /// been settled since, which the count may not have heard of, home asks for the count again instead.
    virtual void mailCounted(int /*count*/, const MailTally& /*asked*/) {}
    /// The team's announcements were seen.
    virtual void noticeSeen() {}
    virtual bool hasNewNotice() const { return false; }
};

/// How a claimed mail shows the item that it brought, which the chest of the events does.
class MailItemShow : public Port<MailItemShow> {
public:
    /// Unplugged, the item shows in a plain list of what came, with its name.
    virtual void show(MailItemType type, int itemIndex, int count);
};
