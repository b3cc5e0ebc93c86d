/*
 * Sends the requests made while entering, playing and finishing a room. Values go into the
 * messages as given, save for the dialog step, which is renumbered. One notice is held back while
 * a test is running, so the functions do not all send in every case. Answers go straight to the
 * caller's callback, and nothing is stored here.
 */
#include "operations/InRoom.h"

#include "net/PacketSender.h"
#include "operations/Ports.h"
#include "protocol/InRoom.h"

namespace Packet::InRoom {

using namespace PacketSender;

void ClassRoomInfoReq(const Answer<Msg::ClassRoomInfoAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::ClassRoomInfoReq{}, callback);
}

void ReviewRoomInfoReq(const Answer<Msg::ReviewRoomInfoAck>& callback) {
    SendAsync(Msg::ReviewRoomInfoReq{}, callback);
}

void FriendRoomInfoReq(const QByteArray& roomGUID, const Answer<Msg::FriendRoomInfoAck>& callback) {
    SetSpinner(true);
    SendAsync(Msg::FriendRoomInfoReq{.roomGUID = roomGUID}, callback);
}

void GetRevivalComboInfoRequest(const Answer<Msg::RevivalComboInfoAck>& callback) {
    SendAsync(Msg::RevivalComboInfoReq{}, callback);
}

// Both callbacks are handed over together: one for the granted revival, the other for a refusal.
// With the default empty `refused`, there is nothing of the caller's to run in the second case.
void RevivalComboCountReq(ComboRevivalType type, const Answer<Msg::RevivalComboCountAck>& callback,
                          const Callback<>& refused) {
    Send(Msg::RevivalComboCountReq{.type = type}, callback, refused);
}

// A separate notice from the request above, which the caller must send itself: nothing here links
// the two.
void RevivalComboCompleteNtf() {
    SetSpinner(false);
    SendAsync(Msg::RevivalComboCompleteNtf{});
}

void UpdateFriendRoomSettingNtf(bool newCard) {
    SetSpinner(false);
    SendAsync(Msg::UpdateFriendRoomSettingNtf{.getNewCard = newCard});
}

void ReviewStartNtf(ContentsType contentsType, bool selfReview) {
    // A test is not reported as a review. The check comes before the spinner is touched, so a
    // skipped notice leaves no trace in the sender's settings.
    if (RunningLesson::get().isTest())
        return;
    SetSpinner(false);
    SendAsync(Msg::ReviewStartNtf{.contentsType = contentsType, .selfReview = selfReview});
}

void DialogRoomInfoReq(ContentsType type, const Answer<Msg::DialogRoomInfoAck>& callback) {
    Send(Msg::DialogRoomInfoReq{.contentsType = type}, callback);
}

void DialogRoomResultReq(ContentsType type, int currentStep, int progress, int resultScore, bool isUserMode,
                         const Answer<Msg::DialogRoomResultAck>& callback) {
    // The server's steps count from 1 and the caller's from 0, so the first step, 0, is sent as 1
    // and step 4 as 5. Callers must not add the one themselves.
    Send(Msg::DialogRoomResultReq{.contentsType = type,
                                  .currentStep = currentStep + 1,
                                  .progress = progress,
                                  .resultScore = resultScore,
                                  .isUserMode = isUserMode},
         callback);
}

void NextFriendRoomGUIDReq(const QList<ContentsType>& nextFriendsfilterInfos,
                           const Answer<Msg::NextFriendRoomGUIDAck>& callback) {
    SendAsync(Msg::NextFriendRoomGUIDReq{.selectedCourseList = nextFriendsfilterInfos}, callback);
}

} // namespace Packet::InRoom
