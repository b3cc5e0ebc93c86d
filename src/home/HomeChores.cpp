#include "home/HomeChores.h"

#include "account/signin/AccountCheck.h"
#include "account/signin/CheckGuestConnect.h"
#include "avatar/creation/Popup_AvatarCreation.h"
#include "core/Format.h"
#include "core/Random.h"
#include "core/UtilApp.h"
#include "core/WallClock.h"
#include "courses/start/ContentsStartManager.h"
#include "engine/Routine.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/BuildingRows.h"
#include "home/HomePorts.h"
#include "home/LabEventControl.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/bars/HotDealControl.h"
#include "home/feeds/StudyFeed.h"
#include "model/BetaCourses.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/OpenUnitTry.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "navigation/Popup_Loading.h"
#include "navigation/SceneController.h"
#include "operations/Ports.h"
#include "operations/Quiz.h"
#include "operations/Store.h"
#include "operations/StudyMember.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "services/links/PushNotificationManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/store/InAppController.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr double PushGraceSeconds = 15;
/// How long home stays still after the first run before it takes links and pushes: the guide that follows the
/// tutorial starts within it.
constexpr double FirstRunSettleSeconds = 1;
constexpr int MostFriendRoomsForRecommendation = 10;

bool isChallengeCourse() {
    return UtilContents::IsChallenge(MyAccount::CurrentContentsType());
}

void scheduleStudyReminder() {
    using UtilPlayerPrefs::Type;
    PushNotificationManager& pushes = PushNotificationManager::Instance();
    const int state = UtilPlayerPrefs::GetIntWithAccount(Type::OnLearningTimeReminder, {}, StudyReminder::NeverSet);
    if (state == StudyReminder::NeverSet)
        pushes.SetLearningTimeReminder(WallClock::now().time().addSecs(-60), true);
    else if (state == StudyReminder::ToRenew)
        pushes.SetLearningTimeReminder(PushNotificationManager::LearningTimeOrNow(), true);
    else if (state == StudyReminder::On)
        // Push messages or their sound may have changed on another phone, or been switched off while this learner was
        // signed out here: the reminder comes again with the sound they now ask for, or is put away.
        pushes.FollowPushMessages();
    else if (state == StudyReminder::Off)
        // What the phone still has is another learner's, who was signed in before without signing out, as when the
        // game signs in by itself to another account: it would come to this learner under that learner's name.
        pushes.PutAwayLearningTimeReminder();
}

void showNotices() {
    if (!HomeFlags::Instance().isDifficultyReported && AccountCheck::run())
        EventsEntry::get().processNotices();
    if (Popup_AvatarCreation::isNeeded())
        PopupCreator::CreatePopup<Popup_AvatarCreation>();
    EventsEntry::get().checkLabEvent();
    LabEventControl::CheckLabEvent();
    LabEntry::get().offerLearningSurvey();
    if (hasBuildingFlag(BuildingFlag::ChallengeEventReward))
        EventsEntry::get().showChallengeEventReward();
}

void initEventIcons(BuildingManager& home) {
    InAppController::Connect();
    if (HotDealControl::HasEventProduct())
        Packet::Store::EventInAppProductInfoRequest(false);
    else
        HotDealDisplay::get().hideControl();

    const bool isLabOn = RemoteConfigManager::Instance().GetBoolValue(RemoteConfigManager::KeyType::BETA_EXP_ENABLE);
    home.lab()->Init(isLabOn);
    EventsEntry::get().initIcons({
        .lab = isLabOn,
        .challengeEvent = hasBuildingFlag(BuildingFlag::ChallengeEvent) && !isTutorial(),
        .newChallenge = hasBuildingFlag(BuildingFlag::NewChallenge),
    });
}

void returnToFriends(BuildingManager& home) {
    const qsizetype roomCount = home.Info->friendRoomList->size();
    if (roomCount == 0 || isTutorial())
        return;

    BuildingInfo& last = BuildingInfo::Instance();
    if (last.LastEnterFriendRoomInfo && last.LastEnterRoomType == RoomType::FriendRoom) {
        if (BaseFeed* friends = home.building()->findActive(FeedName::Friends))
            home.myAvatar()->Move(friends, true);
        if (!TutorialController::Instance().playFirstLearning && SocialEntry::get().hasStudyFriends())
            SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Study, false);
        // Once: a later return home, from a battle or a game, does not come from the friend room, even though the
        // avatar's walk to the friends' row names that room again.
        last.LastEnterFriendRoomInfo = nullptr;
    }
    if (const auto contents = MyAccount::ContentsInfo())
        contents->enableRoomCount = qint16(roomCount);
    home.bottomBar()->SetStreetBadge();
}

/// Home set up during the first run takes no links or pushes until the first run is over and no guide has followed
/// it; then what the learner opened from outside meanwhile lands.
Routine takeLandingsAfterTheFirstRun(const QObject& /*home*/) {
    const auto isOver = [] { return !isFirstRun() && !TutorialController::Instance().IsGuideStarting(); };
    do {
        co_await until(isOver);
        co_await seconds(FirstRunSettleSeconds);
    } while (!isOver());
    HomeFlags::Instance().s_WaitForNextInit = false;
}

void showRecommendedLearners(const std::shared_ptr<ThPacket::StudyMember::TodayRecommendedMemberAck_Bin>& ack) {
    if (*ack->count <= 0)
        return;
    try {
        SocialEntry::get().showRecommendedFriends(
            ProtocolUtil::GetList(ack->memberData, ack->count, &ProtocolUtil::GetMemberItem));
    } catch (const ThPacket::ProtocolError& error) {
        qWarning("Unreadable recommended learners: %s", error.what());
    }
}

/// The answers may come once home has gone, when a game of another unit may have begun and kept a try of its own, or
/// after another learner has signed in: the hand-in's mark is settled all the same, but only the one handed in is let
/// go, and only for the learner who kept it.
/// Gives whether the learner who kept it is still the one signed in.
bool letGo(const OpenUnitTry& handedIn, const QByteArray& learner, int mark) {
    Packet::Quiz::settleHandingIn(mark);
    if (MyAccount::UserGUID() != learner)
        return false;
    const std::optional<OpenUnitTry> kept = OpenUnitTry::load(OpenUnitTry::Slot::Game, handedIn.course);
    if (kept && kept->kind == handedIn.kind && kept->unit == handedIn.unit && kept->tries == handedIn.tries)
        OpenUnitTry::clear(OpenUnitTry::Slot::Game, handedIn.course);
    return true;
}

/// A unit game that was killed in the middle of its paid try hands in the score that it had: its round is over, or
/// nearly, by the time the game is back. One whose try was finished on another device hands in nothing.
void handInKeptGame() {
    const std::optional<OpenUnitTry> open = OpenUnitTry::load(OpenUnitTry::Slot::Game);
    if (!open)
        return;
    if (OpenUnitTry::holdsQuizOf(open->unit)) {
        // The classroom's quiz of the unit holds the server's open try: a score handed in for the game would close
        // it. The game's try is let go.
        OpenUnitTry::clear(OpenUnitTry::Slot::Game);
        return;
    }
    // One begun at an earlier arrival, still on its way, hands this score in already.
    if (Packet::Quiz::isHandingIn(open->course, open->unit))
        return;
    // Until the hand-in settles, no new try at the unit is paid for: it would open the unit's one open try again,
    // which a resent score would close.
    const int mark = Packet::Quiz::markHandingIn(open->course, open->unit);
    const QByteArray learner = MyAccount::UserGUID();
    const auto givenUp = Callback<Callback<>>::permanent([mark] { Packet::Quiz::settleHandingIn(mark); });
    const auto handIn = [givenUp, learner, mark, kept = *open](bool isOpen) {
        // An answer asked before a sign-out hands nothing in, even once the same learner has signed in again: the
        // score stays kept, for that arrival's own hand-in, which would else send it a second time.
        if (!Packet::Quiz::isOfThisSignIn(mark)) {
            Packet::Quiz::settleHandingIn(mark);
            return;
        }
        // An answer for a learner who has signed out since hands nothing in under the next one: the score stays with
        // the learner who kept it, for their next arrival.
        if (!isOpen || !MyAccount::Util::IsStillSignedIn(learner)) {
            letGo(kept, learner, mark);
            return;
        }
        const auto tell = [learner, mark, kept](const auto&) {
            // Told on the home that stands when the answer comes, which a return home meanwhile has made anew: that
            // arrival began no hand-in of its own.
            if (!letGo(kept, learner, mark) || !BuildingManager::Exists())
                return;
            BuildingManager* const alive = &BuildingManager::Instance();
            const QString note = format(StringTable::GetString("unit_game_handed_in"), kept.unit, kept.score);
            // A try at the unit whose quiz the classroom offers has passed it, or raised the next try's price: home
            // is made again from the server's word, and says it there.
            const auto* classroom = alive->building()->find<StudyFeed>(FeedName::Study);
            if (classroom && classroom->offersQuizOf(kept.unit)) {
                HomeFlags::Instance().arrivalNote = note;
                LoadLevelController::LoadLevelBuilding();
                return;
            }
            Popup_ToastMessage::show(note);
        };
        // Let go once answered. One that the server keeps failing on, or that never reaches it, is kept without a
        // word, to be handed in at the next arrival home; one that it has refused is let go there, as the question
        // above tells that its try is over.
        Packet::Quiz::QuizResultReq(kept.unit, kept.score, Answer<Packet::Quiz::Msg::QuizResultAck>::permanent(tell),
                                    givenUp);
    };
    Packet::Quiz::QuizTryOpenReqInTheBackground(open->unit, open->tries, Callback<bool>::permanent(handIn), givenUp);
}

} // namespace

void HomeChores::run(BuildingManager& home) {
    TutorialController& guides = TutorialController::Instance();
    HomeFlags& flags = HomeFlags::Instance();

    if (!home.Info->quizQuestInfo && !flags.isDifficultyReported)
        guides.StartGuideInBuilding();
    if (!isTutorial())
        GuideRunners::get().homeBuilt();
    CheckGuestConnect::Check();
    Popup_UGUI_Spinner::Delete();
    PushNotificationManager::Instance().AfterIgnorePush(PushGraceSeconds, &home);
    scheduleStudyReminder();
    if (!isTutorial() && !guides.IsGuideStarting())
        showNotices();
    initEventIcons(home);
    if (flags.IsFromMyCard)
        CollectionEntry::get().showAgain();
    Popup_Loading::FinishedLoading();

    home.myAvatar()->Init();
    returnToFriends(home);
    home.particles()->Init();

    BuildingInfo::Instance().CardRoom.NeedAction = false;
    BetaCourses::Instance().TrialCourse = {}; // Whatever the learner plays next is no longer the beta page's trial.
    // A push that started the game waits for this, as links do.
    if (!isFirstRun())
        flags.s_WaitForNextInit = false;
    else
        takeLandingsAfterTheFirstRun(home);
    if (!flags.isDifficultyReported && !isChallengeCourse())
        SocialEntry::get().offerRecommendedFriends();
    if (!flags.arrivalNote.isEmpty())
        Popup_ToastMessage::show(std::exchange(flags.arrivalNote, {}));
    if (!isTutorial())
        handInKeptGame();
    // Only at the arrival that a start leads to: the one that a room's change of course leads to makes the room itself.
    if (!isTutorial() && SceneController::Instance().GetLastSceneName() == "Start")
        ContentsStartManager::MakeKeptRoom();
    auto* classroom = home.building()->find<StudyFeed>(FeedName::Study);
    if (std::exchange(flags.s_DirectStudy, false) && classroom)
        classroom->startDirectly();
}

void HomeChores::offerRecommendedLearners(BuildingManager& home) {
    if (!UtilApp::CanConnect() || !MyAccount::HasFlag(UserInfoExFlag::TutorialFinished) ||
        TutorialController::Instance().IsGuideStarting())
        return;
    if (!home.Info || *home.Info->friendRoomCount > MostFriendRoomsForRecommendation)
        return;
    if (SceneController::Instance().GetLastSceneName() == "Start" && !isChallengeCourse() && Random::range(0, 2) == 1)
        Packet::StudyMember::TodayRecommendedMemberReq({&home, &showRecommendedLearners});
}
