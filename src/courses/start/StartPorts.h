#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "protocol/Forward.h"

class PopupBaseImpl;

/// The guides that follow the learner on the way into a lesson.
class LessonStartGuides : public Port<LessonStartGuides> {
public:
    /// The classroom's guide shows no previews.
    virtual bool isStudyRoomGuideRunning() const { return false; }
    virtual void readyPopupOpened() {}
    virtual void reviewSettingsOpened() {}
    virtual void friendRoomRefused() {}
};

/// The introduction to a challenge course's next conversation.
class ChallengeIntroduction : public Port<ChallengeIntroduction> {
public:
    /// Queues the tutor's line, which leads to the preview of that card's conversation.
    virtual void queue(ContentsType, int /*cardIndex*/) {}
};

/// The screens about friends that a friend room leads to, or is opened from.
class FriendScreens : public Port<FriendScreens> {
public:
    virtual void openStudySettings(ContentsType, bool /*isNewCard*/) { notAvailable(); }
    virtual void openChat(const MemberItemPtr&) { notAvailable(); }
    /// Opens it over `from` once it has loaded, unless the learner has gone back out of `from` meanwhile; then tells
    /// `settled` of the card's popup, or of none when the card could not be opened.
    virtual void showReceivedCard(const BasicCardInfoPtr&, const PopupBaseImpl* /*from*/,
                                  Callback<PopupBaseImpl*> settled) {
        settled(nullptr);
    }

    /// The name, for analytics, of the screen from which a room is being opened.
    virtual QString invitationSource() const { return "Learning_Friend_Popup"; }
    virtual void closeInvitationPopups() {}
    virtual void roomReserved(const QByteArray& /*userGUID*/) {}
};
