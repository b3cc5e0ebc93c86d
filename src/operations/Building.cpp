#include "operations/Building.h"

#include "core/Singleton.h"
#include "model/AccountEvents.h"
#include "operations/Handling.h"
#include "protocol/StudyBuilding.h"

namespace Packet::Building {

using namespace PacketSender;

namespace {

struct Cache : NonMonoSingletonBase<Cache> {
    std::shared_ptr<Msg::BuildingInfoAck> buildingInfoAck;
    const OnAccountChange forgetting{[this] { buildingInfoAck = nullptr; }};
};

void takeBuildingInfo(const Msg::BuildingInfoAck_Bin& packed, const Answer<Msg::BuildingInfoAck>& callback) {
    const auto info = std::make_shared<Msg::BuildingInfoAck>();
    ProtocolUtil(packed.buildingInfo).GetBuildingInfoAck(*info);
    info->diffAccountConnect = packed.diffAccountConnect;
    info->existNewNotice = packed.existNewNotice;
    info->dialogRoomProgressInfo = packed.dialogRoomProgressInfo;
    info->quizQuizRoomInfo = packed.quizQuizRoomInfo;
    info->sevenDaysPlanInfo = packed.sevenDaysPlanInfo;
    std::ranges::stable_partition(info->friendRoomList.edit(),
                                  [](const RoomInfoPtr& room) { return IsEnableRoom(room->studyState); });
    Cache::Instance().buildingInfoAck = info;
    callback(info);
}

} // namespace

void BuildingInfoReq(const Answer<Msg::BuildingInfoAck>& callback) {
    SetSpinner(false);
    BuildingInfoAsked::get().asked();
    Send(Msg::BuildingInfoReq{}, Answer<Msg::BuildingInfoAck_Bin>::permanent(
                                     [callback](const auto& packed) { takeBuildingInfo(*packed, callback); }));
}

void BuildingRoomInfoReq(const QByteArray& roomGUID, const Answer<Msg::BuildingRoomInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BuildingRoomInfoReq{.roomGUID = roomGUID}, callback);
}

std::shared_ptr<Msg::BuildingInfoAck> buildingInfoAck() {
    return Cache::Instance().buildingInfoAck;
}

bool IsEnableRoom(StudyState studyState) {
    // Broader than UtilApp::IsEnableRoom(), which only admits a room whose turn it is to answer: a room is closed
    // while it is empty or while it waits on the other learner.
    return studyState != StudyState::None && studyState != StudyState::AskingWait &&
           studyState != StudyState::AnsweringWait;
}

} // namespace Packet::Building
