/*
 * Opens the screen a landing names, through the home, review, social and event ports. A room
 * landing runs from GoToBuilding, which changes course if it must, through WaitForBuildingInit to
 * ActRoomAction, where the room type picks the port call. Landings that need data ask the server
 * first and open their screen from the answer; the report card, the board and a single card also
 * hold an AskedFrom from before the request, so a late answer opens nothing once the learner has
 * moved on. Invite codes take a path of their own: local checks, then a check of the device, then
 * the code itself.
 */
#include "services/links/LandingActionManager.h"

#include "content/HTTPDownloader.h"
#include "core/Format.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "model/Balances.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "net/ClientLog.h"
#include "protocol/Login.h"
#include "services/ServiceRequests.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web/WebPageManager.h"
#include "tables/ContentsTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

using Message = ServiceRequests::Message;

constexpr int InviteCodeDays = 7;
// The mail box has tabs 0 to 2.
constexpr int LastMailBoxTab = 2;

// The values are the tab numbers that reach OpenBoard from outside, and its range check relies on
// the first and last of them. PushNotificationManager.cpp keeps its own number for MyPostsTab, so
// a change of order here must be made there too.
enum BoardTab { StudyTab, PlayTab, FreeTab, MyPostsTab, MyCommentsTab };

/// Spares the server a request whose answer no screen could show.
template <class Landing>
bool isAvailable() {
    // The notice is shown here, so a caller that gets false has only to return.
    if (!Landing::isPlugged())
        UnavailableNotice::get().show();
    return Landing::isPlugged();
}

// The log is written in any case, but during a first run no toast comes up.
void reportInviteFailure(const QString& reason) {
    if (!isFirstRun())
        Popup_ToastMessage::showString("recommendcode_fail");
    clientLog("Recommendcode Fail - " + reason, ClientLogType::Log);
}

// An empty answer neither opens the screen nor logs the event, so CardCount is at least 1.
// TotalCount is the size of the learner's whole card list.
void showCards(const ServiceRequests::Cards& cards, ReviewLanding::Reason reason, const QString& event) {
    if (cards.isEmpty())
        return;
    ReviewLanding::get().openCards(cards, reason);
    AnalyticsManager::Instance().logUserAction(
        event,
        {{"Type", "Landing"}, {"CardCount", cards.size()}, {"TotalCount", MyAccount::UserCardItemList().size()}});
}

} // namespace

bool LandingActionManager::isAtHome() {
    return Engine::scenes().activeSceneName() == "Building";
}

bool LandingActionManager::isFreeAtHome() {
    const auto& home = HomeLanding::get();
    // An ad that the learner watches would close unpaid under a landing, so the landing waits for its end.
    return isAtHome() && !home.isWaitingForInit() && !home.isBusy() && !PopupBaseManager::IsHoldingOpen();
}

// Without an account or with an unknown course nothing happens, not even a request. A landing in
// the current course goes straight to the wait for home; one in another course first enters it on
// the server and reloads home.
void LandingActionManager::GoToBuilding(ContentsType type, RoomType roomType, const QString& roomGUID, int cardIndex) {
    const auto account = MyAccount::AccountData();
    if (!account || !ContentsTable::GetContentsInfo(type))
        return;

    // Copies the room's values, since the callback runs some frames later, or after a server's
    // answer, when the caller's arguments may be gone.
    const Callback<> openRoom{this, [=, this] { ActRoomAction(roomType, roomGUID, cardIndex); }};
    // The course shown now, which the learner may have changed since signing in.
    if (type == MyAccount::CurrentContentsType()) {
        WaitForBuildingInit(openRoom);
        return;
    }
    account->lastContentsType = type;
    ServiceRequests::get().enterCourse(type, {this, [=, this] {
                                                  // Set before the wait begins: otherwise
                                                  // WaitForBuildingInit could take the home that is
                                                  // about to be replaced for one that is ready, and
                                                  // open the room there.
                                                  HomeFlags::Instance().s_WaitForNextInit = true;
                                                  HomeLanding::get().reload();
                                                  WaitForBuildingInit(openRoom);
                                              }});
}

Routine LandingActionManager::WaitForBuildingInit(Callback<> callback) {
    // Gives up a frame even if home is ready, so the callback does not run inside the caller's own
    // call.
    co_await nextFrame();
    co_await until([] { return !HomeLanding::get().isWaitingForInit(); });
    callback();
}

void LandingActionManager::ActRoomAction(RoomType roomType, const QString& roomGUID, int cardIndex) {
    // Checked again here, because the wait ends on home's flag and not on the scene, and these
    // port calls are meant only for home as the active scene.
    if (!isAtHome())
        return;
    auto& home = HomeLanding::get();
    if (roomType == RoomType::ReviewRoom) {
        home.cancelAvatarAction();
        if (home.hasLibrary())
            openReview(cardIndex);
    } else if (roomType == RoomType::FriendRoom) {
        home.cancelAvatarAction();
        const QByteArray room = ObjectIdUtil::ParseHexString(roomGUID);
        // An empty id opens the friends without naming a room. An id that is given but does not
        // parse leaves `room` empty as well, and must not pass for that case, so it opens nothing.
        if (roomGUID.isEmpty() || !room.isEmpty())
            home.openFriendRoom(room);
    } else if (roomType == RoomType::Classroom) {
        home.cancelAvatarAction();
        home.pressStudy();
    }
}

void LandingActionManager::openReview(int cardIndex) {
    if (cardIndex == NoCard) {
        HomeLanding::get().pressReview();
        return;
    }
    // Looks only among the learner's cards of the current course, so GoToBuilding has to change
    // course before this runs. A card not found there is dropped silently.
    const auto owned = UserCardProcessor::GetCardItem(MyAccount::CurrentContentsType(), cardIndex);
    if (!owned)
        return;

    BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;
    const BasicCardInfoPtr info = owned->baseCardInfo.ptr();
    // The card and the room come in the background: by then the learner may have gone on, as into a lesson.
    const Callback<Message> open{this, [info, asked = AskedFrom()](const Message& room) {
                                     // `asked` is taken before the download starts, so it covers
                                     // both waits: the one for the card and the one for the room.
                                     if (!asked.isLeft())
                                         ReviewLanding::get().openCard(info, room);
                                 }};
    // The room is asked for only when the card has arrived; if the download gives nothing, the
    // landing ends there.
    HTTPDownloader::Instance().RequestCard(info->cardDBUrl, {this, [open](const auto& card) {
                                                                 if (card)
                                                                     ServiceRequests::get().enterReviewRoom(open);
                                                             }});
}

void LandingActionManager::OpenWebBrowser(const QString& url) {
    SafeBrowsing::LaunchURL(url);
}

void LandingActionManager::OpenReportCard(DatePeriodType type) {
    if (!isAvailable<SocialLanding>())
        return;
    // The report comes in the background, and opens nowhere once the learner has gone on, as into a lesson.
    const auto open = [type, asked = AskedFrom()](const Message& report) {
        if (!asked.isLeft())
            SocialLanding::get().openReportCard(type, report);
    };
    ServiceRequests::get().lastReport(type, {this, open});
}

void LandingActionManager::OpenCoupon(const QString& coupon) {
    EventLanding::get().openCoupon(coupon);
}

void LandingActionManager::OpenBoard(int tabIndex) {
    // The range comes first, so a tab such as 7 is ignored without the notice that the board is
    // unavailable.
    if (tabIndex < StudyTab || tabIndex > MyCommentsTab || !isAvailable<SocialLanding>())
        return;
    auto& requests = ServiceRequests::get();
    // The board keeps nothing of the page it is sent but its popup, which opens nowhere once the learner has gone on.
    const Callback<Message> open{this, [tabIndex, asked = AskedFrom()](const Message& posts) {
                                     if (!asked.isLeft())
                                         SocialLanding::get().openBoard(tabIndex, posts);
                                 }};
    // The study tab needs no posts and opens at once with a null message. The others open from the
    // server's answer: tab 2, for one, passes the first three tests and asks for the posts of
    // BoardType::Free.
    if (tabIndex == StudyTab)
        open(nullptr);
    else if (tabIndex == MyPostsTab)
        requests.myPosts(open);
    else if (tabIndex == MyCommentsTab)
        requests.postsWithMyComments(open);
    else
        requests.boardPosts(tabIndex == PlayTab ? BoardType::Play : BoardType::Free, open);
}

void LandingActionManager::OpenMailBox(int tabIndex) {
    // A tab out of range opens the first one instead of being ignored, as the board does: both 5
    // and -1 give 0.
    SocialLanding::get().openMailBox(tabIndex >= 0 && tabIndex <= LastMailBoxTab ? tabIndex : 0);
}

void LandingActionManager::OpenUserInfo(bool my, bool guestbook, const QString& guid) {
    using enum SocialLanding::ProfileTab;
    // `guid` counts only for another learner, and `guestbook` only for one's own profile. An id
    // that is empty or does not parse opens nothing.
    if (my)
        SocialLanding::get().openMyProfile(guestbook ? Guestbook : Info);
    else if (const QByteArray user = ObjectIdUtil::ParseHexString(guid); !ObjectIdUtil::IsNullOrEmpty(user))
        SocialLanding::get().openProfile(user);
}

void LandingActionManager::OpenChatting() {
    SocialLanding::get().openMyProfile(SocialLanding::ProfileTab::Chat);
}

void LandingActionManager::openHomeTab(HomeLanding::Tab tab) {
    if (!isAtHome())
        return;
    // A box that waits for an answer stays, and the tab opens behind it.
    PopupBaseManager::ClearAllButWaiting();
    const auto givesWay = [](const PopupBaseImpl* popup) { return popup->isClosing() || popup->answersOverBlocks(); };
    // With no popup left this holds too, as all_of is true for an empty list. One popup that
    // neither closes nor answers over blocks keeps the tab as it is.
    if (std::ranges::all_of(PopupBaseManager::PopupList(), givesWay))
        HomeLanding::get().selectTab(tab);
}

void LandingActionManager::OpenForgottenCards() {
    const auto show = [](const auto& cards) {
        showCards(cards, ReviewLanding::Reason::Forgotten, "myinfo_unknown_card");
    };
    ServiceRequests::get().forgottenCards({this, show});
}

void LandingActionManager::OpenToBeForgottenCards() {
    const auto show = [](const auto& cards) {
        showCards(cards, ReviewLanding::Reason::ToBeForgotten, "myinfo_forgotten_card");
    };
    ServiceRequests::get().cardsToBeForgotten({this, show});
}

void LandingActionManager::OpenPaybackPopup() {
    if (MyAccount::IsPaybackJoined())
        EventLanding::get().openPayback();
}

// False without an account as well, so false alone does not prove that the code is someone else's.
bool LandingActionManager::isOwnCode(const QString& code) {
    const auto account = MyAccount::AccountData();
    return account && code == *account->inviteCode;
}

bool LandingActionManager::isNewAccount() {
    // The account's age is read from the user's id, which carries its time of creation. An id
    // without a valid time counts as an old account. One made on Monday at 10:00 UTC is new until
    // just before 10:00 on the next Monday.
    const QDateTime created = ObjectIdUtil::GetCreationTime(MyAccount::UserGUID());
    return created.isValid() && WallClock::utcNow() < created.addDays(InviteCodeDays);
}

void LandingActionManager::SubmitRecommendedCode(const QString& code) {
    // Both checks are local and end without a message; only a refusal by the server reaches
    // reportInviteFailure.
    if (isOwnCode(code) || !isNewAccount())
        return;
    const auto onChecked = [this, code](bool mayUse) {
        if (mayUse)
            sendInviteCode(code);
        else
            reportInviteFailure("FriendInviteUsedDeviceIDRequest fail / " + MyAccount::NickName());
    };
    ServiceRequests::get().mayDeviceUseInviteCode({this, onChecked});
}

void LandingActionManager::sendInviteCode(const QString& code) {
    // The learner is noted when the code is sent. If someone else has signed in by the time of the
    // answer, the rewards are not added to that account.
    const auto onAnswer = [code, learner = MyAccount::UserGUID()](bool success) {
        if (!success) {
            reportInviteFailure(format("FriendInviteCodeInputReq fail / {0} : {1}", MyAccount::NickName(), code));
            return;
        }
        if (MyAccount::Util::IsStillSignedIn(learner))
            MyAccount::AddInviteRewards();
        if (!isFirstRun()) {
            Popup_ToastMessage::showString("recommendcode_success");
            AnalyticsManager::Instance().logUserAction("Recommendcode Success", {{"code", code}});
        }
    };
    ServiceRequests::get().submitInviteCode(code, {this, onAnswer});
}
