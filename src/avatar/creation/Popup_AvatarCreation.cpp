/*
 * Turns the chosen parts into an avatar on the server, in steps that each wait for the one before:
 * the parts are created, a costume that is set is taken off, and the popup closes. Done only asks;
 * the yes in its message box starts the chain. One flag, set by that yes, shuts out both buttons.
 */
#include "avatar/creation/Popup_AvatarCreation.h"

#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "operations/Store.h"
#include "protocol/Store.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

using ThPacket::Store::PartsAvatarCreateAck;

bool Popup_AvatarCreation::isNeeded() {
    const MemberItemPtr member = MyAccount::Member();
    // Runs only when member is not null, since the && below tests that first.
    const auto isBare = [&](ItemKind kind) { return UserExtensions::GetEquipPartsByKind(*member, kind) < 0; };
    return member &&
           std::ranges::all_of(std::array{ItemKind::Hair, ItemKind::Top, ItemKind::Skin, ItemKind::Face}, isBare);
}

void Popup_AvatarCreation::OnClickRandom() {
    if (m_isCreating)
        return;
    shuffle();
    avatar()->PlayAnimation(NewAvatarController::AnimationType::Success);
}

void Popup_AvatarCreation::OnClickComplete() {
    if (m_isCreating)
        return;
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, StringTable::GetString("create_complete_new_avatar"), {}, Popup_UGUI_MessageBox::Type::Choice,
              StringTable::GetString(710), StringTable::GetString("button_cancel"), false);
    box->OnYesCallBack = {this, &Popup_AvatarCreation::create};
}

void Popup_AvatarCreation::create() {
    // The check in OnClickComplete comes before the question is asked, so it cannot stop a second
    // yes; this one does.
    if (std::exchange(m_isCreating, true))
        return;
    emit creatingChanged();
    const auto onCreated = [this](const std::shared_ptr<PartsAvatarCreateAck>& answer) {
        MyAccount::SetEquipItems(*answer->equipItems);
        for (const UserItemInfoPtr& item : answer->updateItemInfos)
            MyAccount::ItemUtil::UpdateItem(item);
        takeOffCostume();
    };
    Packet::Store::CreatePartsAvatarReq(chosenItems(), {this, onCreated});
}

void Popup_AvatarCreation::takeOffCostume() {
    if (const int costume = MyAccount::AvatarIndex(); costume >= 0)
        Packet::Store::ItemEquip(costume, true, {this, [this] { finish(); }});
    else
        finish();
}

void Popup_AvatarCreation::finish() {
    // -1 lies below the 0 from which takeOffCostume takes a costume to be set.
    MyAccount::SetAvatarIndex(-1);
    close();
}
