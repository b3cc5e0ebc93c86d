#pragma once

#include "core/Port.h"

/// What the mailbox tells home, whose badges count the mail and the team's news.
class HomeMailBadges : public Port<HomeMailBadges> {
public:
    /// A mail was claimed and left the mailbox.
    virtual void mailTaken() {}
    /// A mail has left the mailbox without saying so, as one that ran out: home asks the server for its count.
    virtual void recount() {}
    /// The mailbox holds this much live mail, as its list has just shown.
    virtual void mailCounted(int /*count*/) {}
    /// The team's announcements were seen.
    virtual void noticeSeen() {}
    virtual bool hasNewNotice() const { return false; }
};
