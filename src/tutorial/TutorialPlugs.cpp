#include "tutorial/TutorialPlugs.h"

#include "engine/Routine.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "tutorial/runners/EveryGuide.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"

#include <utility>

void TutorialGuideRunners::startTutorial() {
    TutorialPlayMaker::Instance().Init();
}

void TutorialGuideRunners::start(Guide guide) {
    switch (guide) {
    case Guide::FirstLearning:
    case Guide::FirstLearning_FriendRoom: FirstLearningPlayMaker::Instance().Init(); break;
    case Guide::Quest: QuestGuidePlayMaker::Instance().Init(); break;
    case Guide::MyInfo: MyInfoGuidePlayMaker::Instance().Init(); break;
    case Guide::Library: LibraryGuidePlayMaker::Instance().Init(); break;
    case Guide::Battle: BattleGuidePlayMaker::Instance().Init(); break;
    case Guide::MyCard: MyCardGuidePlayMaker::Instance().Init(); break;
    case Guide::Course: CourseGuidePlayMaker::Instance().Init(); break;
    case Guide::Recommned: RecommendGuidePlayMaker::Instance().Init(); break;
    case Guide::None: break;
    }
}

bool TutorialGuideRunners::isAnyGuideRunning() const {
    return NamedGuides<RunnerSet>::isAnyRunning();
}

bool TutorialGuideRunners::isRunning(Guide guide) const {
    switch (guide) {
    case Guide::FirstLearning:
    case Guide::FirstLearning_FriendRoom: return FirstLearningPlayMaker::IsRunning();
    case Guide::Quest: return QuestGuidePlayMaker::IsRunning();
    case Guide::MyInfo: return MyInfoGuidePlayMaker::IsRunning();
    case Guide::Library: return LibraryGuidePlayMaker::IsRunning();
    case Guide::Battle: return BattleGuidePlayMaker::IsRunning();
    case Guide::MyCard: return MyCardGuidePlayMaker::IsRunning();
    case Guide::Course: return CourseGuidePlayMaker::IsRunning();
    case Guide::Recommned: return RecommendGuidePlayMaker::IsRunning();
    case Guide::None: return false;
    }
    return false;
}

bool TutorialGuideRunners::isStepGuideRunning() const {
    return GuidePlayMaker::IsRunning();
}

bool TutorialGuideRunners::isChallengeGuideRunning() const {
    return NewChallengeGuidePlayMaker::IsRunning();
}

namespace {

/// The small guide that waits for the runner of the one before it to go, and what starts it then.
SmallGuide::GuideType s_nextSmallGuide = SmallGuide::GuideType::None;
Routine s_smallGuideStart;

bool isSmallGuideComing() {
    return s_smallGuideStart.isRunning() && s_nextSmallGuide != SmallGuide::GuideType::None;
}

/// Starts a small guide; what waits for a quiet home hears of it if the guide has no graph to play, since the guide
/// that was coming counted as under way.
void startSmallGuideNow(SmallGuide::GuideType type) {
    if (!GuidePlayMaker::Init(type))
        emit TutorialController::Instance().guidesChanged();
}

Routine startNextSmallGuide(const QObject* /*owner*/) {
    co_await until([] { return !GuidePlayMaker::Exists(); });
    startSmallGuideNow(std::exchange(s_nextSmallGuide, SmallGuide::GuideType::None));
}

/// Starts a guide unless one plays. While one small guide hands over to another, this one takes the place of the one
/// that waits, and starts once the old runner has gone: the guide asked for last is the one that starts.
bool startUnlessOnePlays(SmallGuide::GuideType type) {
    if (!isSmallGuideComing())
        return GuidePlayMaker::Init(type);
    s_nextSmallGuide = type;
    return true;
}

} // namespace

bool TutorialGuideRunners::isAnyHomeGuideUnderWay() const {
    // The challenges' guide has said all once the challenges that it asks the server for have come: it then waits for
    // the learner to leave them, and what opens meanwhile comes over them.
    // Challenges asked for before a change of scene open in no home that a link could break into.
    const bool areChallengesComing = NewChallengeGuidePlayMaker::IsRunning() &&
                                     NewChallengeGuidePlayMaker::Instance().isPlayingInItsScene() &&
                                     !Popup_NewChallenge::Exists();
    // Between the end of one small guide and the start of the next that takes its place, home is not free either.
    return areChallengesComing || isSmallGuideComing() ||
           NamedGuides<RunnerSet, GuidePlayMaker, DailyPlanGuidePlayMaker, DailyMissionGuidePlayMaker,
                       ChangeContentsPlayMaker>::isAnyShortOfItsEnd();
}

void TutorialGuideRunners::endChallengeGuide() {
    NewChallengeGuidePlayMaker::Finish();
}

void TutorialGuideRunners::advanceFirstLearning() {
    FirstLearningPlayMaker::Send("NEXT");
}

void TutorialGuideRunners::hideTalkOf(const QObject* guide) {
    if (auto* talk = Popup_UGUI_TutorialTemplate::TalkOf(guide))
        talk->setActive(false);
}

void TutorialGuideRunners::startDailyMissionGuide() {
    DailyMissionGuidePlayMaker::Instance().Init();
}

void TutorialGuideRunners::startPlanDayGuide() {
    startUnlessOnePlays(SmallGuide::GuideType::DailyPlanAttendance);
}

void TutorialGuideRunners::startPlanExitGuide() {
    startUnlessOnePlays(SmallGuide::GuideType::DailyPlanCloseButton);
}

void TutorialGuideRunners::homeBuilt() {
    if (FirstLearningPlayMaker::IsRunning())
        FirstLearningPlayMaker::Instance().goOnFromItsLostLine();
    HandedOverGuides::resumeAtHome();
}

void TutorialGuideRunners::startSmallGuide(SmallGuide::GuideType type) {
    // The way to a mission closes every popup first, and with them the talk of a small guide still under way, which
    // would then wait for good on what is gone, and keep links and other guides waiting too: that guide ends, and the
    // new one takes its place once the old runner has gone.
    if (!GuidePlayMaker::Exists()) {
        s_smallGuideStart.stop();
        s_nextSmallGuide = SmallGuide::GuideType::None;
        startSmallGuideNow(type);
        return;
    }
    GuidePlayMaker::Instance().End();
    // Asked again before the old runner has gone, the guide asked for last is the one that starts.
    s_nextSmallGuide = type;
    if (!s_smallGuideStart.isRunning())
        s_smallGuideStart = startNextSmallGuide(&TutorialController::Instance());
}

bool TutorialGuideRunners::ownPageOpened() {
    if (MyInfoGuidePlayMaker::IsRunning())
        MyInfoGuidePlayMaker::Send("NEXT");
    else if (DailyMissionGuidePlayMaker::IsRunning())
        DailyMissionGuidePlayMaker::Send("NEXT");
    else
        return false;
    return true;
}

bool TutorialAtSignIn::isRunning() const {
    return TutorialPlayMaker::IsRunning();
}

void TutorialAtSignIn::next() {
    TutorialPlayMaker::Send("NEXT");
}

void TutorialAtSetup::next() {
    TutorialPlayMaker::Send("NEXT");
}

void TutorialMovie::sendNext() {
    TutorialPlayMaker::Send("NEXT");
}

void TutorialMovie::sendBack() {
    TutorialPlayMaker::Send("BACK");
}

bool CourseInProgressGuide::start() {
    return startUnlessOnePlays(SmallGuide::GuideType::VisitCourseInprogress);
}

LessonGuides::TutorialLesson TutorialLessons::tutorialLesson() const {
    if (!TutorialPlayMaker::IsRunning())
        return {};
    const TutorialPlayMaker& tutorial = TutorialPlayMaker::Instance();
    return {.card = tutorial.card(), .cardInfo = tutorial.cardInfo()};
}

void TutorialLessons::setTutorialCard(const BasicCardInfoPtr& cardInfo, const std::shared_ptr<Card>& card) {
    if (TutorialPlayMaker::IsRunning())
        TutorialPlayMaker::Instance().SetInfo(cardInfo, card, AnswerLevel::Level1);
}

bool TutorialLessons::allowsLeaving() const {
    return !FirstLearningPlayMaker::IsRunning() || FirstLearningPlayMaker::Instance().EnableResultButtonAction;
}

std::optional<int> TutorialLessons::countFirstLessonCard() {
    if (!FirstLearningPlayMaker::IsRunning() || FirstLearningPlayMaker::Instance().ContinuousCount() < 0)
        return {};
    FirstLearningPlayMaker& guide = FirstLearningPlayMaker::Instance();
    guide.SetContinuousCount(std::max(0, guide.ContinuousCount() - 1));
    return guide.ContinuousCount();
}

void TutorialLessons::endLessonGuides() {
    if (GuidePlayMaker::IsPlaying(GuidePlayMaker::GuideType::FriendTurn))
        GuidePlayMaker::Instance().End();
    // Left before its result, the lesson's guide would go on in whichever lesson came next.
    LearningTutorialPlayMaker::End();
}

bool TutorialLessons::allowsResultButton() const {
    return allowsLeaving();
}

void TutorialLessons::chooseCourseType(bool isChallenge) {
    RecommendGuidePlayMaker::Send(isChallenge ? "BUTTON_1" : "BUTTON_0");
}

bool GuidesOnTheWayIntoALesson::isStudyRoomGuideRunning() const {
    return GuidePlayMaker::IsPlaying(GuidePlayMaker::GuideType::StudyRoom);
}

void GuidesOnTheWayIntoALesson::readyPopupOpened() {
    LibraryGuidePlayMaker::Send("NEXT");
}

void GuidesOnTheWayIntoALesson::reviewSettingsOpened() {
    LibraryGuidePlayMaker::Send("FINISHED");
}

void GuidesOnTheWayIntoALesson::friendRoomRefused() {
    if (!TutorialController::Instance().playFirstLearning)
        return;
    Popup_UGUI_Spinner::Delete();
    FirstLearningPlayMaker::Send("FINISHED");
}
