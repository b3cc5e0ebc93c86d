#include "courses/start/ContentsStartManager.h"

#include "core/ObjectIdUtil.h"
#include "core/UtilApp.h"
#include "courses/Entries.h"
#include "courses/start/StartPorts.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "net/NormalPacket.h"
#include "operations/Login.h"
#include "operations/Room.h"
#include "protocol/Login.h"
#include "protocol/Room.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace ThPacket::Room;
using Result = ThPacket::PacketResult::CreateRoom;

struct CreateRoomInfo {
    QByteArray userGUID;
    ContentsType contentsType;

    bool operator==(const CreateRoomInfo&) const = default;
};

constexpr auto KeptRoom = UtilPlayerPrefs::Type::FriendRoomToMake;

/// The room that the learner asked for, whose check has passed: it is kept on disk until the server has answered for
/// it, so that a game killed before then, as while home loads in the room's course, makes it at the next start.
void keep(const CreateRoomInfo& room) {
    const QJsonObject kept{{"friend", ObjectIdUtil::ToHexString(room.userGUID)}, {"course", int(room.contentsType)}};
    UtilPlayerPrefs::SetStringWithAccount(KeptRoom,
                                          QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)), true);
}

QString keptText() {
    return UtilPlayerPrefs::GetStringWithAccount(KeptRoom);
}

/// The room that a kept text names; none for a text that is missing or spoilt.
std::optional<CreateRoomInfo> keptRoom(const QString& text = keptText()) {
    const QJsonObject kept = QJsonDocument::fromJson(text.toUtf8()).object();
    const QByteArray friendId = ObjectIdUtil::ParseHexString(kept.value("friend").toString());
    if (friendId.size() != ObjectIdUtil::Size || !kept.value("course").isDouble())
        return std::nullopt;
    return CreateRoomInfo{friendId, ContentsType(kept.value("course").toInt())};
}

void letGoOfKeptRoom() {
    UtilPlayerPrefs::DeleteKeyWithAccount(KeptRoom);
    Preferences::Save();
}

/// A room started since is kept in this one's place, and its request may still be out: only this room's own answer
/// lets go of it.
void letGoOfKeptRoom(const CreateRoomInfo& answered) {
    if (keptRoom() == answered)
        letGoOfKeptRoom();
}

void reserve(const CreateRoomInfo& room) {
    Packet::Room::RoomReserveReq(room.userGUID, room.contentsType,
                                 Answer<RoomReserveAck>::permanent([room](const auto& answer) {
                                     if (answer->result != ThPacket::PacketResult::RoomReserve::Success)
                                         return;
                                     Popup_ToastMessage::showString("noti_24048");
                                     FriendScreens::get().roomReserved(room.userGUID);
                                 }));
}

/// Tells the learner of a refusal, offering a reservation where one can help; one who has gone on from where they
/// asked is shown no box, though the guide that waits for the room still hears of it. Gives true for a success.
bool accept(Result result, const CreateRoomInfo& room, bool isShown) {
    using Type = Popup_UGUI_MessageBox::Type;
    const auto show = [&room, isShown](const QString& text, Type type) {
        if (!isShown)
            return;
        auto* box = Popup_UGUI_MessageBox::Create();
        box->Init(text, {}, type);
        if (type == Type::Choice)
            box->OnYesCallBack = {box, [room] { reserve(room); }};
    };
    switch (result) {
    case Result::Success: return true;
    case Result::MyNoVacancy: show(StringTable::GetString("noti_21020"), Type::Confirm); break;
    case Result::OhterNoVacancy: show(StringTable::GetString("noti_23042"), Type::Choice); break;
    case Result::InviteRefuse: show(StringTable::GetString("noti_27004"), Type::Choice); break;
    case Result::OtherTutorial: show(StringTable::GetString(3083), Type::Confirm); break;
    case Result::AlreadyReserve: show(StringTable::GetString("noti_21018"), Type::Confirm); break;
    case Result::ExistRoom: break;
    }
    LessonStartGuides::get().friendRoomRefused();
    return false;
}

/// Asks the server for the room, which is kept already.
void createRoom(const CreateRoomInfo& room) {
    // A failed try lets touches through while it goes again, so the answer may come once the learner has gone on or
    // signed out: the room is then only counted for the learner who asked, and shows no box where they are now.
    const auto onAnswer = [room, asked = AskedFrom(), learner = MyAccount::UserGUID()](const auto& answer) {
        if (!MyAccount::Util::IsStillSignedIn(learner))
            return;
        letGoOfKeptRoom(room);
        // Asked once: a box that the refusal opens would count as the learner having gone on.
        const bool isHere = !asked.isLeft();
        const bool isCreated = accept(answer->result, room, isHere);
        if (isHere)
            FriendScreens::get().closeInvitationPopups();
        // Said only now: the check before could not promise the room, which the friend may have refused meanwhile.
        if (isCreated && isHere)
            Popup_ToastMessage::showString("add_friendroom");
        if (!isCreated || !MyAccount::ContentsInfo())
            return;
        MyAccount::ContentsInfo()->enableRoomCount += 1;
        HomeRooms::get().addFriendRoom(answer->roomInfo.ptr());
    };
    Packet::Room::CreateRoomReq(room.userGUID, Answer<CreateRoomAck>::permanent(onAnswer));
}

/// The room is made once home stands, so that neither it nor a refusal's box is lost to the change of scene.
Routine goHomeAndCreateRoom(SceneManager* scenes, CreateRoomInfo room) {
    LoadLevelController::LoadLevelBuilding();
    co_await emitted(scenes, &SceneManager::sceneLoaded);
    if (scenes->activeSceneName() == "Building")
        createRoom(room);
}

/// The friends whose room's check waits for its answer, with the sign-in they were asked in: a check dropped at a
/// sign-out is never answered.
QHash<QByteArray, int>& waitingChecks() {
    static QHash<QByteArray, int> checks;
    return checks;
}

int signInNow() {
    return NormalPacket::Exists() ? NormalPacket::Instance().session() : 0;
}

void startStudy(const CreateRoomInfo& room, ContentsType myContentsType) {
    if (Engine::scenes().activeSceneName() == "Building" && myContentsType == room.contentsType) {
        keep(room);
        createRoom(room);
    } else if (UtilApp::CanConnect()) {
        keep(room);
        SceneManager* scenes = &Engine::scenes();
        Packet::Login::ContentsInfoReq(room.contentsType, {scenes, [=] { goHomeAndCreateRoom(scenes, room); }});
    }
}

} // namespace

void ContentsStartManager::Start(const QByteArray& userGUID, ContentsType myContentsType, ContentsType userContentsType,
                                 const Callback<bool>& callback) {
    // The check goes again while it fails, and touches reach the game between its tries: its answer may come once the
    // learner is in a lesson, or has signed out. CheckRoom then answers false, so that nothing is cleared, no room is
    // made and the caller hears that none was.
    // A second start of the same room while the first check fails and waits for its retry would hear the same answer
    // and open the room twice.
    const int signIn = signInNow();
    if (const auto waiting = waitingChecks().constFind(userGUID);
        waiting != waitingChecks().cend() && *waiting == signIn)
        return;
    waitingChecks().insert(userGUID, signIn);
    const auto onAnswer = [=](bool started) {
        if (waitingChecks().value(userGUID, -1) == signIn)
            waitingChecks().remove(userGUID);
        if (started) {
            const QString source = FriendScreens::get().invitationSource();
            PopupBaseManager::ClearAll();
            startStudy({userGUID, userContentsType}, myContentsType);
            auto& analytics = AnalyticsManager::Instance();
            analytics.SetLogEventParameter("Type", source);
            analytics.LogEvent("Create Friend Room", true, false, true, true);
        }
        callback(started);
    };
    CheckRoom(userGUID, userContentsType, Callback<bool>::permanent(onAnswer));
}

void ContentsStartManager::MakeKeptRoom() {
    const QString text = keptText();
    const std::optional<CreateRoomInfo> kept = keptRoom(text);
    // The server makes the room in the learner's course: one kept for another course, which the game did not reach,
    // is no longer to be made.
    if (kept && kept->contentsType == MyAccount::CurrentContentsType())
        createRoom(*kept);
    else if (!text.isEmpty())
        letGoOfKeptRoom();
}

void ContentsStartManager::CheckRoom(const QByteArray& userGUID, ContentsType userContentsType,
                                     const Callback<bool>& callback) {
    const auto onAnswer = [room = CreateRoomInfo{userGUID, userContentsType}, callback, asked = AskedFrom(),
                           learner = MyAccount::UserGUID()](const auto& answer) {
        // A refusal for a learner who has signed out is not the next one's to see, nor their reservation to make; nor
        // is one that comes once the learner has gone on, as into a lesson, to be shown over where they are.
        if (!MyAccount::Util::IsStillSignedIn(learner)) {
            callback(false);
            return;
        }
        const bool isHere = !asked.isLeft();
        callback(accept(answer->result, room, isHere) && isHere);
    };
    Packet::Room::CheckCreateRoomReq(userGUID, userContentsType, Answer<CheckCreateRoomAck>::permanent(onAnswer));
}
