/*
 * Sends the room requests and wraps the caller's callback, so that the result is dealt with before
 * the caller hears the answer. Both requests share one wrapper, which passes any result but
 * success to a switch that opens a plain box, a box whose yes asks for a reservation, or none. A
 * reservation that succeeds shows a toast and tells the friend screens; a failed one ends without
 * a word.
 */
#include "social/rooms/UtilPacket.h"

#include "courses/start/StartPorts.h"
#include "model/MyAccount.h"
#include "operations/Room.h"
#include "protocol/Login.h"
#include "protocol/Room.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace UtilPacket {

using Result = ThPacket::PacketResult::CreateRoom;

namespace {

void confirm(const QString& key) {
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString(key), {}, Popup_UGUI_MessageBox::Type::Confirm);
}

void offerReservation(const QString& key, const QByteArray& userGUID, ContentsType contentsType) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString(key), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack =
        Callback<>::permanent([userGUID, contentsType] { OnYesDelegateRoomReserve(userGUID, contentsType); });
}

template <class Ack>
Callback<std::shared_ptr<Ack>> handled(const QByteArray& userGUID, ContentsType contentsType,
                                       const Callback<std::shared_ptr<Ack>>& callback) {
    // The lambda captures the GUID, the course and the callback by value, so it does not depend on
    // the caller's references still being there when the answer comes.
    return Callback<std::shared_ptr<Ack>>::permanent([userGUID, contentsType, callback](std::shared_ptr<Ack> ack) {
        // A missing answer becomes one that says InviteRefuse, so the callback can read the result
        // without a null check and the learner is offered a reservation.
        if (!ack)
            ack = std::make_shared<Ack>(Ack{.result = Result::InviteRefuse});
        if (ack->result != Result::Success)
            ExceptionCreateRoomResult(ack->result, userGUID, contentsType);
        callback(ack);
    });
}

} // namespace

void ProcessCheckCreateRoomAck(const QByteArray& userGUID, ContentsType contentsType,
                               const Callback<std::shared_ptr<ThPacket::Room::CheckCreateRoomAck>>& callback) {
    Packet::Room::CheckCreateRoomReq(userGUID, contentsType, handled(userGUID, contentsType, callback));
}

void ProcessCreateRoomAck(const QByteArray& userGUID, ContentsType contentsType,
                          const Callback<std::shared_ptr<ThPacket::Room::CreateRoomAck>>& callback) {
    // The request itself carries no course: contentsType serves only the reservation that a
    // refusal may offer.
    Packet::Room::CreateRoomReq(userGUID, handled(userGUID, contentsType, callback));
}

void ExceptionCreateRoomResult(Result result, const QByteArray& userGUID, ContentsType contentsType) {
    // There is no default case, so a result that is not listed opens no box.
    switch (result) {
    case Result::Success:
    case Result::ExistRoom: return;
    case Result::MyNoVacancy: confirm("noti_21020"); return;
    case Result::OhterNoVacancy: offerReservation("noti_23042", userGUID, contentsType); return;
    case Result::InviteRefuse: offerReservation("noti_27004", userGUID, contentsType); return;
    case Result::OtherTutorial:
        Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString(3083), {}, Popup_UGUI_MessageBox::Type::Confirm);
        return;
    case Result::AlreadyReserve: confirm("noti_21018"); return;
    }
}

void OnYesDelegateRoomReserve(const QByteArray& userGUID, ContentsType contentsType) {
    Packet::Room::RoomReserveReq(
        userGUID, contentsType,
        Callback<std::shared_ptr<ThPacket::Room::RoomReserveAck>>::permanent([userGUID](const auto& ack) {
            if (!ack || ack->result != ThPacket::PacketResult::RoomReserve::Success)
                return;
            Popup_ToastMessage::show(StringTable::GetString("noti_24048"));
            FriendScreens::get().roomReserved(userGUID);
        }));
}

} // namespace UtilPacket
