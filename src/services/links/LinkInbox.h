#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"

/// On the desktop, all that outside services deliver comes as an address on the command line:
///
///     lumora://english/playapp?message=friends        a link; or the short link that stands for it
///     lumora://push?message=Room&params={...}         a push message, its data percent-encoded
///     lumora://messenger?dest=coupon                  a link from a messenger
///     lumora://attribution?conversion={...}           an install's conversion data; or open={...}
class LinkInbox : public QObject, public GenericMonoSingleton<LinkInbox> {
public:
    static constexpr bool KeepAcrossScenes = true;

    /// Counts as a return to the game from elsewhere, so the link or push is always welcome.
    Routine open(QString address);

private:
    void followShortLink(const QString& id);
};
