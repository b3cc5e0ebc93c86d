/*
 * Lists the online friends and invites one of them to a battle. Create asks the server and opens
 * the popup only with its answer, InitInstance builds a row for each friend, and OnClickInvite
 * sends the invitation and waits behind a box with a cancel button.
 */
#include "battle/Popup_UGUI_BattleInvite.h"

#include "battle/BattleManager.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "operations/Battle.h"
#include "protocol/Battle.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_BattleInvite::Create() {
    Packet::Battle::BattleOnlineFriendReq(Answer<ThPacket::Battle::BattleOnlineFriendAck>::permanent(
        [](const auto& ack) { PopupCreator::CreatePopup<Popup_UGUI_BattleInvite>(ack); }));
}

void Popup_UGUI_BattleInvite::InitInstance() {
    top()->Init(true, false, true);
    if (const auto ack = ThPacket::messageCast<ThPacket::Battle::BattleOnlineFriendAck>(InitialResource))
        Datas = *ack->memberItems;
    m_members.clear();
    for (int index = 0; index < Datas.size(); ++index) {
        UserListItem& cell = m_members.add();
        cell.InitBattleInvite(Datas.at(index));
        // The row captures its position, which fits Datas because the rows are added in the same
        // order.
        cell.onBattle = {this, [this, index] { OnClickInvite(index); }};
    }
}

void Popup_UGUI_BattleInvite::OnClickInvite(int index) {
    if (index < 0 || index >= Datas.size())
        return;
    const MemberItemPtr& member = Datas.at(index);
    Packet::Battle::BattleFriendStartNtf(*member->userGUID);
    auto* box = Popup_UGUI_MessageBox::Create();
    BattleManager::Instance().invited(*member->nickname, box);
    box->Init(StringTable::GetString("noti_18001"),
              format(StringTable::GetString("noti_28001"), escapeMarkup(*member->nickname)), {},
              Popup_UGUI_MessageBox::Type::Confirm, StringTable::GetString("button_cancel"), true);
    // The box's button reads as a cancel but answers as yes, so taking the invitation back hangs
    // on the yes callback.
    box->OnYesCallBack = {this, [] { Packet::Battle::BattleFriendStartCancelNtf(); }};
    // The friend may still accept while the box is gone, so every way out of it takes the invitation back. An answer
    // from the friend closes the box without a word.
    box->exitsAnswerYes();
}
