#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "protocol/Forward.h"

#include <QList>

struct MailTally;

class PopupBaseImpl;
struct Card;
struct OpenUnitTry;

// The features that home leads to. A tab's popup leaves Theme.tabBarHeight uncovered; home closes it when another tab
// is chosen, and notices by itself when it has closed.

/// Friends, groups, boards, mail and chat.
class SocialEntry : public Port<SocialEntry> {
public:
    enum class StudyFriendsTab { Invite, Manage, Study };

    /// These give false for a feature that is not there, which has then said so. `dropped` runs when the friends
    /// list, or the group's, comes only after the learner has gone on, and opens nowhere.
    virtual bool openFriends(const Callback<>& /*dropped*/ = {}) {
        notAvailable();
        return false;
    }
    virtual PopupBaseImpl* friendsPopup() const { return nullptr; }
    virtual bool openGroup(const Callback<>& /*dropped*/ = {}) {
        notAvailable();
        return false;
    }
    virtual PopupBaseImpl* groupPopup() const { return nullptr; }

    /// Whether there is a page of the friend rooms to open.
    virtual bool hasStudyFriends() const { return false; }
    /// The page opens on the server's answer; `afterAnswer` runs then, also when there was nothing to show.
    virtual void openStudyFriends(StudyFriendsTab, bool /*isLockState*/, const Callback<>& /*afterAnswer*/ = {}) {
        notAvailable();
    }
    virtual void openChat(const MemberItemPtr&) { notAvailable(); }
    virtual void openBoard() { notAvailable(); }
    /// `asked` is home's mail tally as the list was asked for.
    virtual void openMailBox(const std::shared_ptr<ThPacket::MailBox::MailListAck>&, const MailTally& /*asked*/) {
        notAvailable();
    }
    virtual void openRanking(const std::shared_ptr<ThPacket::Ranking::RankingAck>&) { notAvailable(); }

    /// On arrival at home: the friends' news that the learner has not seen, unless they switched it off.
    virtual void offerFriendNews() {}
    /// Recommends friends if the popup's own conditions hold.
    virtual void offerRecommendedFriends() {}
    virtual void showRecommendedFriends(const QList<MemberItemPtr>&) {}
};

/// The learner's card collection.
class CollectionEntry : public Port<CollectionEntry> {
public:
    virtual void open() { notAvailable(); }
    virtual PopupBaseImpl* popup() const { return nullptr; }
    /// Shows the collection and its card detail again, if they were hidden for a lesson.
    virtual void showAgain() {}
};

/// The quiz games and battles.
class GamesEntry : public Port<GamesEntry> {
public:
    virtual void openQuizHub() { notAvailable(); }
    virtual bool isQuizHubOpen() const { return false; }
    virtual void openBattle() { notAvailable(); }
    virtual void openContest(const std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck>&) { notAvailable(); }
};

/// The proficiency exam, and the classroom's quiz, which is the exam over a unit's cards.
class ExamEntry : public Port<ExamEntry> {
public:
    struct Exam {
        ContentsType course{};
        QList<std::shared_ptr<Card>> cards;
        int minCardIndex = 0;
        int maxCardIndex = 0;
        bool isQuest = false;
        int weeklyScore = 0;
    };

    virtual void openExam(const Exam&) { notAvailable(); }
    /// Goes on with the classroom quiz's try that the device kept, which has been paid for, over a fresh paper of
    /// `unitCards` if its own cards cannot be had; `opened` tells whether it shows, once it does or could not.
    virtual void resumeExam(const OpenUnitTry&, const QList<BasicCardInfoPtr>& /*unitCards*/,
                            const Callback<bool>& /*opened*/) {
        notAvailable();
    }
    virtual void closeExam() {}
    virtual bool isOpen() const { return false; }
};

/// The conversations of a challenge course.
class ConversationEntry : public Port<ConversationEntry> {
public:
    /// The conversation that ends a unit, as its quiz.
    virtual void openQuiz(ContentsType, int /*cardIndex*/) { notAvailable(); }
    virtual void openDialogRoom(ContentsType, int /*cardIndex*/, const DialogRoomProgressInfoPtr&) { notAvailable(); }
};

/// The learner's quests.
class QuestEntry : public Port<QuestEntry> {
public:
    virtual void init() {}
    /// Stores a quest's state; null is ignored.
    virtual void change(const QuestInfoPtr&) {}
    /// Counts a look for changes about to be made, for its answer's quest states to go in through takeChanges().
    virtual quint64 lookForChanges() { return 0; }
    /// Stores the quest states that answer that look, unless a later look's are stored already; true if they were.
    virtual bool takeChanges(quint64 /*look*/, const QList<QuestInfoPtr>& infos) {
        for (const QuestInfoPtr& info : infos)
            change(info);
        return true;
    }
    /// Asks the server for a quest's state again.
    virtual void reload(int /*questIndex*/) {}
    /// The quest store's own record of the guide quest that is under way, or null.
    virtual QuestInfoPtr mainGuideQuest() const { return nullptr; }
    /// Nothing until the quests are set up.
    virtual std::optional<int> totalRewardCount() const { return std::nullopt; }

    virtual void openList() { notAvailable(); }
    virtual void openQuest(const QuestInfoPtr&, const Callback<>& /*onCollect*/) { notAvailable(); }
    virtual void openDailyPlan() { notAvailable(); }
};

/// Notices, events and their icons.
class EventsEntry : public Port<EventsEntry> {
public:
    struct Icons {
        bool lab = false;
        bool challengeEvent = false;
        bool newChallenge = false;
    };

    /// Shows the notices that wait for the learner's return home.
    virtual void processNotices() {}
    virtual void checkLabEvent() {}
    virtual void showChallengeEventReward() {}
    /// The payback icon decides by itself whether it shows.
    virtual void initIcons(const Icons&) {}
    virtual void initLoyaltyButton() {}
    virtual void openChallenges() { notAvailable(); }
};

/// The lab: the beta-experience page, and the feedback asked for after the first lesson.
class LabEntry : public Port<LabEntry> {
public:
    virtual void openBetaPage() { notAvailable(); }
    /// Once for each account, after a first card has been studied.
    virtual void offerLearningSurvey() {}
};

class ItemShopEntry : public Port<ItemShopEntry> {
public:
    /// The tabs that the shop opens on.
    enum class Tab { Avatar, Wallpapers };

    virtual void open(Tab /*tab*/) { notAvailable(); }
    void open() { open(Tab::Avatar); }
};

/// The offer to restart after a long absence. While it shows, home asks the server nothing.
class RestartOffer : public Port<RestartOffer> {
public:
    virtual bool isShowing() const { return false; }
};
