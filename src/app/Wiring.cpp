/*
 * Joins the features in two steps: plugPorts registers the classes that carry out interfaces
 * declared elsewhere, and addScenes registers each scene class under the name it is loaded by.
 * Through a plug, a lower layer reaches a feature without including it: the network code opens
 * dialogs through NetworkDialogs, and the back key asks TutorialBackKeyGuard. The two lists are
 * tied by scene names, since some plugs compare the active scene's name with text of their own.
 */
#include "app/Wiring.h"

#include "account/settings/SettingsPorts.h"
#include "account/signin/Popup_AccountChooser.h"
#include "app/AppMain.h"
#include "app/AppRestartOffer.h"
#include "app/NetworkDialogs.h"
#include "app/TutorialBackKeyGuard.h"
#include "app/opening/Splash.h"
#include "app/opening/StartSceneController.h"
#include "battle/BattleScene.h"
#include "collection/send/SendCardDoors.h"
#include "collection/study/CardStudyDoors.h"
#include "core/Port.h"
#include "courses/catalogue/CourseDoors.h"
#include "courses/start/LessonDoors.h"
#include "engine/SceneManager.h"
#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "events/payback/PaybackLanding.h"
#include "events/quests/Popup_DailyReward.h"
#include "events/quests/QuestManager.h"
#include "exam/placement/PlacementTestDoors.h"
#include "games/GameDoors.h"
#include "games/jump/VocaJumpScene.h"
#include "games/ox/OXQuizScene.h"
#include "games/quizquiz/ContestDoors.h"
#include "games/quizquiz/QuizQuizScene.h"
#include "home/BuildingScene.h"
#include "home/CollectionDoors.h"
#include "home/ConversationDoors.h"
#include "home/ExamDoors.h"
#include "home/GamesDoors.h"
#include "home/HomePlugs.h"
#include "home/SocialDoors.h"
#include "lab/LabDoors.h"
#include "lesson/engine/LearningScene.h"
#include "lesson/engine/LessonPorts.h"
#include "model/AccountPreferenceScope.h"
#include "operations/GuideRequests.h"
#include "operations/ServiceOperations.h"
#include "services/analytics/ScreenAnalytics.h"
#include "shop/ShopExtensions.h"
#include "social/SocialPlugs.h"
#include "social/posts/CardBoardPosts.h"
#include "speech/recording/VoiceRecordPlayer.h"
#include "speech/ui/UISpeaking.h"
#include "tutorial/TutorialPlugs.h"
#include "tutorial/onboarding/OnboardingPorts.h"
#include "ui/dialogs/Popup_ToastMessage.h"

namespace {

/// A contest game catches up with the time that the app was away.
class PausedContest : public PausedWordQuiz {
public:
    // Passes the seconds on unchanged. This small adapter lets the code that calls PausedWordQuiz
    // stay unaware of the contest games.
    void Pause(int seconds) override { ContestDoors::paused(seconds); }
};

} // namespace

// A new implementation of a port has to be added here as well as written: deriving from the
// interface does not register it. The types are named only in this list, so removing a line still
// compiles, and the feature behind it is what goes missing.
void Wiring::plugPorts(Plugs& plugs) {
    plugs.add<UnavailableToast>();
    plugs.add<AccountPreferenceScope>();
    plugs.add<AccountSettingsTab>();
    plugs.add<AdConsentPopup>();
    plugs.add<GuideRequests>();
    plugs.add<LessonDoors>();
    plugs.add<CourseDoors>();
    plugs.add<InstalledCourseDoors>();
    plugs.add<ResultDoors>();
    plugs.add<ReviewDoors>();
    plugs.add<ReviewReturns>();
    plugs.add<ServiceOperations>();
    plugs.add<RunningServices>();
    plugs.add<HomeHotDeal>();
    plugs.add<DialogEventLog>();
    plugs.add<VideoEventLog>();
    // Compares the scene's name with the literals "Building" and "Learning", so a scene renamed in
    // addScenes would slip past this guard without a compile error.
    plugs.add<TutorialBackKeyGuard>();
    // Remembers between calls whether a new sign-in is under way. The refusals of all requests
    // must therefore reach the same object, or a second one would load the start scene again.
    plugs.add<NetworkDialogs>();
    plugs.add<ChooserSignInProviders>();
    plugs.add<LoggedGoodsShopEntry>();
    plugs.add<CurrentLesson>();
    plugs.add<SpokenLessons>();
    plugs.add<SavedRecordings>();
    plugs.add<ConversationDoors>();
    plugs.add<GuidedChallengeIntroduction>();
    plugs.add<HomeGuidedRows>();
    plugs.add<TutorialGuideRunners>();
    plugs.add<TutorialAtSignIn>();
    plugs.add<TutorialAtSetup>();
    plugs.add<TutorialMovie>();
    plugs.add<CourseInProgressGuide>();
    plugs.add<GuidesOnTheWayIntoALesson>();
    plugs.add<TutorialLessons>();
    plugs.add<FirstLessonRoadHome>();
    plugs.add<HomeFriendRooms>();
    plugs.add<HomeQuests>();
    plugs.add<HomeQuestDoors>();
    plugs.add<HomeNotices>();
    plugs.add<HomeNoticeActions>();
    plugs.add<QueuedDailyReward>();
    plugs.add<KeptQuestRecords>();
    plugs.add<HomeProfileDoors>();
    plugs.add<ItemShopDoors>();
    plugs.add<PaybackLanding>();
    plugs.add<CollectionDoors>();
    plugs.add<ExamDoors>();
    plugs.add<PlacementTestDoors>();
    plugs.add<CardStudyDoors>();
    plugs.add<MyStudyFriendRooms>();
    plugs.add<FriendResultDoors>();
    plugs.add<FriendRoomScreens>();
    plugs.add<CardBoardPosts>();
    plugs.add<BuildingLanding>();
    plugs.add<AppRestartOffer>();
    plugs.add<SocialDoors>();
    plugs.add<HomeMailCount>();
    plugs.add<MailChest>();
    plugs.add<HomeInfoTally>();
    plugs.add<UserInfoPopups>();
    plugs.add<ProfileLanding>();
    plugs.add<GamesDoors>();
    plugs.add<UnitGameSetups>();
    plugs.add<TutorialConversationDoors>();
    plugs.add<LabDoors>();
    plugs.add<PausedContest>();
    plugs.add<TutorialAvatarStep>();
}

// The names are keys that other code repeats as plain text, so a change here must be made there
// too.
void Wiring::addScenes(SceneManager& scenes) {
    scenes.add<Splash>("Splash");
    // Splash loads this scene by the literal "Start", and NetworkDialogs compares the active scene
    // with it to tell a lapsed session from a refusal at sign-in.
    scenes.add<StartSceneController>("Start");
    scenes.add<BuildingScene>("Building");
    // From here on the name comes from the class's own constant, which spares the code that uses
    // the constant a second spelling.
    scenes.add<LearningScene>(LearningScene::Name);
    scenes.add<OXQuizScene>(OXQuizScene::Name);
    scenes.add<VocaJumpScene>(VocaJumpScene::Name);
    scenes.add<QuizQuizScene>(QuizQuizScene::Name);
    scenes.add<BattleScene>(BattleScene::Name);
}
