/*
 * Requests the invite lists and opens the popup only when an answer comes, then hands them to the
 * page.
 */
#include "social/rooms/Popup_BuildingFriendsInvite.h"

#include "operations/StudyMember.h"
#include "protocol/StudyMember.h"
#include "ui/popup/PopupCreator.h"

void Popup_BuildingFriendsInvite::Create() {
    Packet::StudyMember::StudyFriendInviteInfoRequest(
        Callback<std::shared_ptr<ThPacket::StudyMember::StudyFriendInviteInfoAck>>::permanent([](const auto& ack) {
            if (ack)
                PopupCreator::CreatePopup<Popup_BuildingFriendsInvite>(ack);
        }));
}

void Popup_BuildingFriendsInvite::InitInstance() {
    top()->Init(true, false, true);
    m_page.ShowsToast = false;
    // Connected before the page's Init(), so that a `done` raised in there would close the popup
    // too.
    connect(&m_page, &BuildingFriendsInvitePage::done, this, &PopupBaseImpl::close);
    m_page.Init(false, InitialResource);
}
