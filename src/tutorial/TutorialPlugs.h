/*
 * Answers the calls of the lower folders' interfaces by sending events to the runners, starting
 * them or asking whether they run. The classes declare no data of their own: progress lives in the
 * runners, and the small guide that waits for its turn is kept in one place that all instances
 * share. So TutorialGuideRunners and CourseInProgressGuide act on the same waiting guide, and a
 * later request from either replaces it.
 */
#pragma once

#include "account/settings/setup/Popup_Account.h"
#include "account/signin/LoginManager.h"
#include "courses/catalogue/list/Popup_Course_InProgress.h"
#include "courses/start/StartPorts.h"
#include "model/TutorialController.h"
#include "tutorial/actions/LessonOverlays.h"
#include "ui/video/Popup_Movie.h"

// What the lower folders ask of the tutorial and the guides.

class TutorialGuideRunners : public GuideRunners {
public:
    void startTutorial() override;
    void start(Guide guide) override;
    bool isAnyGuideRunning() const override;
    bool isRunning(Guide guide) const override;
    bool isStepGuideRunning() const override;
    bool isChallengeGuideRunning() const override;
    bool isAnyHomeGuideUnderWay() const override;
    void endChallengeGuide() override;
    void advanceFirstLearning() override;
    void hideTalkOf(const QObject* guide) override;
    void startDailyMissionGuide() override;
    void startPlanDayGuide() override;
    void startPlanExitGuide() override;
    void homeBuilt() override;
    // Ends a small guide under way and takes its place, whereas startPlanDayGuide and
    // startPlanExitGuide don't end one that plays.
    void startSmallGuide(SmallGuide::GuideType type) override;
    bool ownPageOpened() override;
};

class TutorialAtSignIn : public SignInTutorial {
public:
    bool isRunning() const override;
    void next() override;
};

class TutorialAtSetup : public SetupTutorial {
public:
    void next() override;
};

class TutorialMovie : public MovieTutorial {
public:
    void sendNext() override;
    void sendBack() override;
};

class CourseInProgressGuide : public InProgressGuide {
public:
    // Also true when the guide has merely taken the waiting place, so it may start later than this
    // call.
    bool start() override;
};

/// What the tutorial and the first lessons' guide hold that a lesson needs: the taught card, and how many lessons the
/// guide still lets the learner play in a row.
class TutorialLessons : public TutorialLessonGuides {
public:
    TutorialLesson tutorialLesson() const override;
    void setTutorialCard(const BasicCardInfoPtr& cardInfo, const std::shared_ptr<Card>& card) override;
    bool allowsLeaving() const override;
    // Counts down by one and gives what is left: 2 gives 1, and 0 stays 0. Empty, with nothing
    // changed, when the first guide isn't running or its count is negative.
    std::optional<int> countFirstLessonCard() override;
    void endLessonGuides() override;
    bool allowsResultButton() const override;
    void chooseCourseType(bool isChallenge) override;
};

class GuidesOnTheWayIntoALesson : public LessonStartGuides {
public:
    bool isStudyRoomGuideRunning() const override;
    void readyPopupOpened() override;
    void reviewSettingsOpened() override;
    void friendRoomRefused() override;
};
