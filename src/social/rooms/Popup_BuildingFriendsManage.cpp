/*
 * Requests the four friend lists and opens the popup with them, unless the answer is missing or
 * every list is empty.
 */
#include "social/rooms/Popup_BuildingFriendsManage.h"

#include "model/MyAccount.h"
#include "operations/StudyMember.h"
#include "protocol/StudyMember.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

void Popup_BuildingFriendsManage::Create() {
    Packet::StudyMember::StudyFriendManageInfoReq(
        Callback<std::shared_ptr<ThPacket::StudyMember::StudyFriendManageInfoAck>>::permanent([](const auto& ack) {
            if (!ack)
                return;
            // One filled list is enough to open the popup.
            if (ack->reserveMembers->isEmpty() && ack->recommendMembers->isEmpty() && ack->myFriends->isEmpty() &&
                ack->studyFriends->isEmpty()) {
                Popup_ToastMessage::show(StringTable::GetString("manageable_friend_is_empty"));
                return;
            }
            PopupCreator::CreatePopup<Popup_BuildingFriendsManage>(ack);
        }));
}

void Popup_BuildingFriendsManage::InitInstance() {
    top()->Init(true, false, true);
    // The title is a CONSTANT property, so QML is not told of a later change: it has to be set
    // during this set-up.
    m_title = StringTable::GetString(ContentsTable::GetStringKey(MyAccount::CurrentContentsType()));
    m_page.Init(InitialResource);
}
