#pragma once

#include "protocol/Common.h"
#include "tutorial/runtime/GuideRunner.h"

#include <QList>

/// The runner of one feature guide, which plays the built-in graph that its class names. A second start while the
/// graph plays changes nothing.
template <class T>
class FeatureGuide : public GuideRunnerOf<T> {
public:
    void Init() {
        if (this->isPlaying() || this->isEnding())
            return;
        this->play(QString::fromLatin1(T::m_LocalDefalutName), static_cast<T*>(this)->jumpState());
    }
    /// The same with the class's graph already read; a null one ends the runner.
    void Init(std::shared_ptr<const GuideGraph> graph) {
        if (this->isPlaying() || this->isEnding())
            return;
        this->play(std::move(graph), static_cast<T*>(this)->jumpState());
    }

protected:
    /// Where the graph starts instead of at its own start; empty for there.
    QString jumpState() const { return {}; }
};

class QuestGuidePlayMaker : public FeatureGuide<QuestGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "questGuide";
};

class MyInfoGuidePlayMaker : public FeatureGuide<MyInfoGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "myInfoGuide";
    /// Opened from the learner's own page, the guide starts with that page.
    QString jumpState() const;
};

/// Leads the learner into the month's challenges, and ends as they leave them.
class NewChallengeGuidePlayMaker : public FeatureGuide<NewChallengeGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "NewChallengeGuide";

    /// Whether home has the challenges' row, into which the guide leads.
    static bool IsDue();
    /// Ends the guide, done; for the learners in the seven-day plan's test, the plan's guide follows at home, once
    /// home shows the plan.
    static void Finish();
};

class MyCardGuidePlayMaker : public FeatureGuide<MyCardGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "myCardGuide";
};

/// Has no step that ends it: it ends once its graph comes to a state that leads nowhere.
class ChangeContentsPlayMaker : public FeatureGuide<ChangeContentsPlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "ChangeContents";

    void Init();
};

class LibraryGuidePlayMaker : public FeatureGuide<LibraryGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "libraryGuide";
    /// Opened over the review room's settings, the guide starts with those.
    QString jumpState() const;
};

class LearningTutorialPlayMaker : public FeatureGuide<LearningTutorialPlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "LearningTutorial";

    bool endsWithItsLostTalk() const override { return false; }
};

class BattleGuidePlayMaker : public FeatureGuide<BattleGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "battleGuide";
};

class CourseGuidePlayMaker : public FeatureGuide<CourseGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "courseGuide";
};

class DailyMissionGuidePlayMaker : public FeatureGuide<DailyMissionGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "dailyMissionGuide";
};

class DailyPlanGuidePlayMaker : public FeatureGuide<DailyPlanGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "dailyPlanGuide";

    /// Whether home has the plan, at which the guide points; asked only of a learner in the seven-day plan's test.
    static bool IsDue();
};

/// The guides that the first run's end hands the learner over to: the challenges' guide and, in the seven-day plan's
/// test, the plan's guide after it. The game owes the learner the one that is due until it is done: cut off before
/// that, as by the game begun again after a long absence or by a quit, it starts again from its first line once the
/// learner is at home with nothing over it and no other guide plays.
namespace HandedOverGuides {

enum class Owed { None = 0, Challenges = 1, Plan = 2 };

Owed owed();
/// Records that guide as owed and starts it now.
void start(Owed guide);
/// Records that guide as owed, to start once home is clear.
void startAtHome(Owed guide);
/// The owed guide is done, and nothing more is owed.
void settle();
/// Starts the owed guide, if there is one, once home is clear.
void resumeAtHome();

} // namespace HandedOverGuides

/// The guide that offers another course after the first lessons, by how well the learner answered.
class RecommendGuidePlayMaker : public FeatureGuide<RecommendGuidePlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "recommendGuide";

    /// Asks the server for the learner's answer rate, then starts.
    void Init();
    /// Starts, and ends the first lesson's guide.
    void StartFsm();

    double CorrectRate = 0;
    ContentsType CurrentContentsType{};
    QList<ContentsType> Recommends;
    /// "Easy" at 100 %, "Hard" at 50 % or below, otherwise "Nomal".
    QString Type() const;
};

/// The guide of the first lessons, in the classroom and then in a friend's room.
class FirstLearningPlayMaker : public FeatureGuide<FirstLearningPlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "firstLearning";
    static constexpr const char* m_JumpStateName = "첫 학습 가이드 끝/ 친구 초대 가이드 시작";

    /// The guide is the signed-in learner's: it ends at sign-out, with the flags by which it holds home.
    FirstLearningPlayMaker();
    void Init();
    /// Its flags hold home and the lessons in the first run until it ends by its own steps, and begun again it would
    /// skip the first lesson: it waits for its own line as the tutorials do, and goes on from it at home.
    bool endsWithItsLostTalk() const override { return false; }
    /// Home has been built anew. A step whose line a change of scene took, as the game begun again, goes on: begun at
    /// home, it says its line again, from the invitation that it points at if that went too; begun in a lesson, which
    /// is gone, it goes on as a tap on its line would.
    void goOnFromItsLostLine();

    /// While the friend-room part runs and this is off, a lesson cannot be left nor its result closed.
    bool EnableResultButtonAction = false;
    /// How many more lessons the guide lets the learner play in a row; negative for no end.
    int ContinuousCount() const { return m_ContinuousCount; }
    void SetContinuousCount(int count) { m_ContinuousCount = count; }

private:
    int m_ContinuousCount = -1;
};
