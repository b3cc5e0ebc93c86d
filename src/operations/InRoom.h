#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// What happens inside a room.
namespace Packet::InRoom {

namespace Msg = ThPacket::InRoom;

void ClassRoomInfoReq(const Answer<Msg::ClassRoomInfoAck>& callback);
void ReviewRoomInfoReq(const Answer<Msg::ReviewRoomInfoAck>& callback);
void FriendRoomInfoReq(const QByteArray& roomGUID, const Answer<Msg::FriendRoomInfoAck>& callback);
void GetRevivalComboInfoRequest(const Answer<Msg::RevivalComboInfoAck>& callback);
/// A revival paid for with gold keys or an item that the server finds gone, as when they were spent on another device,
/// runs `refused` in place of the box that closes the game.
void RevivalComboCountReq(ComboRevivalType type, const Answer<Msg::RevivalComboCountAck>& callback,
                          const Callback<>& refused = {});
void RevivalComboCompleteNtf();
void UpdateFriendRoomSettingNtf(bool newCard);
void ReviewStartNtf(ContentsType contentsType, bool selfReview);
void DialogRoomInfoReq(ContentsType type, const Answer<Msg::DialogRoomInfoAck>& callback);
/// `currentStep` counts from 0.
void DialogRoomResultReq(ContentsType type, int currentStep, int progress, int resultScore, bool isUserMode,
                         const Answer<Msg::DialogRoomResultAck>& callback);
void NextFriendRoomGUIDReq(const QList<ContentsType>& nextFriendsfilterInfos,
                           const Answer<Msg::NextFriendRoomGUIDAck>& callback);

} // namespace Packet::InRoom
