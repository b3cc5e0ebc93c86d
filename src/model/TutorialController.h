#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "engine/GenericMonoSingleton.h"

#include <QMap>

#include <optional>

/// Knows which guides the learner has seen and whether the tutorial is running. Screens start guides through it.
class TutorialController : public QObject, public GenericMonoSingleton<TutorialController> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    /// The server and the preferences know a guide by its name: never rename one.
    enum class Guide {
        FirstLearning = 0,
        FirstLearning_FriendRoom = 1,
        Quest = 2,
        MyInfo = 3,
        Library = 4,
        Battle = 5,
        MyCard = 6,
        Course = 7,
        Recommned = 8,
        None = 999,
    };
    Q_ENUM(Guide)

    /// Whether a guide is running now.
    bool IsGuideStarting() const;

    /// Starts the guide unless it is complete or something else is running. The first call for an account asks the
    /// server for its progress; until the server answers, the first lesson's guide does not start.
    void StartGuide(Guide type);
    /// Starts the first of home's guides that the learner has not seen.
    void StartGuideInBuilding();

    /// Whether the guide is complete. The callback hears the same before this returns.
    bool CheckGuide(Guide type, const Callback<bool>& callback = {});
    /// Records the guide as complete. Nilo's talk is put away only if `by`, the runner whose step completes it, opened
    /// it last, or no guide did: another guide begun meanwhile keeps talking.
    void CompleteGuide(Guide type, const QObject* by = nullptr);
    void SetAllGuideData(bool isComplete);

    /// Forgets the account's progress at sign-out; a withdrawal also erases what is stored.
    void ClearGuideData(bool isWithdrawal);
    void SaveGuideInLocal();

    /// A flag of whether a run of guides plays. Setting it to another value tells those that wait for the guides.
    class PlayFlag {
    public:
        explicit PlayFlag(TutorialController* owner) : m_owner(owner) {}
        PlayFlag(const PlayFlag&) = delete;
        operator bool() const { return m_value; }
        PlayFlag& operator=(bool value);
        PlayFlag& operator=(const PlayFlag&) = delete;

    private:
        TutorialController* m_owner;
        bool m_value = false;
    };

    PlayFlag playTutorial{this};
    PlayFlag playFirstLearning{this};
    PlayFlag playFirstLearning_FriendRoom{this};
    bool IsChallengeQuiz = false;
    /// How many cards the tutorial's lesson may obtain.
    int ObtainableCount = 3;
    int SpeakingSkipCount = 0;

signals:
    void guideCompleted(TutorialController::Guide guide);
    /// Home may now show the notices that it held back during one of its guides.
    void homeNoticesReleased();
    /// The account's progress has been forgotten, at sign-out: what waited to guide it is over.
    void guideDataCleared();
    /// A guide has gone on to its next step or stopped, or the tutorial or the first lesson's guide has begun or no
    /// longer plays: what waits for the guides to be over may look again.
    void guidesChanged();

private:
    using Progress = QMap<Guide, bool>;

    static Progress InitGuideData();
    Progress& progress();
    void SyncGuide();
    void takeServerProgress(const QMap<QString, bool>& completeInfos);
    void GuideCompleteAll();

    std::optional<Progress> m_GuideData;
    bool m_Synced = false;
    bool m_isServerAnswerMissing = false;
    /// Counts sign-outs, so that an answer asked for by an account that has left is dropped.
    int m_account = 0;
};

using Guide = TutorialController::Guide;

/// Whether the first-run tutorial is playing.
inline bool isTutorial() {
    return TutorialController::Instance().playTutorial;
}

/// Whether the first-run tutorial or the guide of the first lesson is playing.
inline bool isFirstRun() {
    return isTutorial() || TutorialController::Instance().playFirstLearning;
}

namespace SmallGuide {
Q_NAMESPACE
/// The small guides of the features, each a graph by the name of its type: never rename one.
enum class GuideType {
    StudyRoom,
    InviteFriends,
    FriendTurn,
    ReviewRoom,
    CardPlayer,
    RankingButton,
    BattleRoom,
    ZentorRoom,
    QELPTRoom,
    VisitFAQ,
    VisitCourseList,
    TryQuiz,
    ReviewPlay,
    VRRoom,
    VisitStudyGroup,
    DailyPlanCloseButton,
    DailyPlanAttendance,
    VisitCourseInprogress,
    None,
};
Q_ENUM_NS(GuideType)
} // namespace SmallGuide

/// Plays the tutorial and the guides.
class GuideRunners : public Port<GuideRunners> {
public:
    /// Starts the first-run tutorial unless it is running already.
    virtual void startTutorial() {}
    virtual void start(Guide) {}
    virtual bool isAnyGuideRunning() const { return false; }
    virtual bool isRunning(Guide) const { return false; }
    /// Whether the general guide is running, which the list of guides above does not count.
    virtual bool isStepGuideRunning() const { return false; }
    /// The challenges' guide, which the list of guides above does not count either, and its end.
    virtual bool isChallengeGuideRunning() const { return false; }
    virtual void endChallengeGuide() {}
    /// Whether any of home's guides is under way: those above, and the seven-day plan's, the daily missions' and the
    /// change of course. One that has come to its last step, where it only waits to be ended, no longer counts.
    virtual bool isAnyHomeGuideUnderWay() const { return false; }
    /// A row has slid into the building, for which the first lesson's guide was waiting.
    virtual void advanceFirstLearning() {}
    /// Hides the guide character's talk, if it is showing and that guide opened it last, or no guide did.
    virtual void hideTalkOf(const QObject* /*guide*/) {}
    /// The guides of the seven-day plan: to the daily missions once it is over, to a day's missions, and to the way
    /// back to it after leaving it the first time.
    virtual void startDailyMissionGuide() {}
    virtual void startPlanDayGuide() {}
    virtual void startPlanExitGuide() {}
    /// Home has been built anew. The first lessons' guide goes on from a line that a change of scene took, and the
    /// guide that the first run's end handed the learner over to, if it is not done, starts again once home is clear.
    virtual void homeBuilt() {}
    /// Starts that small guide; one that plays already gives way to it.
    virtual void startSmallGuide(SmallGuide::GuideType) {}
    /// The learner's own page has opened: the guide that waits for it goes on. Gives whether one did.
    virtual bool ownPageOpened() { return false; }
};

/// The rows of home that have a guide of their own.
class GuidedRows : public Port<GuidedRows> {
public:
    virtual bool hasBattleRow() const { return false; }
    virtual bool hasLibraryRow() const { return false; }
    /// Whether home shows the quests' row, or the seven-day plan's in its place, where the quest guide leads.
    virtual bool hasQuestRow() const { return false; }
    /// Whether home's flags give it the challenges' row, into which their guide leads.
    virtual bool hasChallengeRow() const { return false; }
    /// Whether home has built its rows without the row of that name, nor one that stands in its place, and will not
    /// add it later: a guide that waits for it would wait for good.
    virtual bool isBuiltWithout(const QString& /*row*/) const { return false; }
};

/// The server's record of the learner's guides, by name.
class GuideServer : public Port<GuideServer> {
public:
    /// Answers before it returns, unless the request fails.
    virtual void requestStatusList(const Callback<const QMap<QString, bool>&>& /*onAnswer*/) {}
    virtual void reportComplete(const QString& /*guide*/) {}
};
