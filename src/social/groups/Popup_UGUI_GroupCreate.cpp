/*
 * Checks a group name as it is typed, then asks the server to found the group. Each edit goes
 * through OnChange, which sets the guide line and the validity flag together and signals once for
 * both. OnClickCreate checks the name again by itself, without relying on that flag, and sends the
 * request. Only a successful answer changes the learner's group state and closes the popup; a
 * refusal leaves it open.
 */
#include "social/groups/Popup_UGUI_GroupCreate.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "operations/StudyGroup.h"
#include "protocol/StudyGroup.h"
#include "shop/ShopExtensions.h"
#include "social/groups/Popup_UGUI_Group.h"
#include "tables/BannedWordTable.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "tables/UtilAppTables.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

using Result = ThPacket::PacketResult::StudyGroupCreate;

// Tests the upper length and the nickname rules only: a one-letter name can pass here, so callers
// test ShortestName themselves.
bool isValidName(const QString& name) {
    return name.size() <= Popup_UGUI_GroupCreate::LongestName && CheckUtil::IsValidNickname(name);
}

} // namespace

Popup_UGUI_GroupCreate::Popup_UGUI_GroupCreate() : m_guide(StringTable::GetString(1142)) {}

int Popup_UGUI_GroupCreate::price() {
    return CommonConfigTable::StudyGroup().CreateGoldKey;
}

QString Popup_UGUI_GroupCreate::guideFor(const QString& name) {
    // The first fault found decides the text, so length comes first: one letter gets 3681 even if
    // it breaks another rule, while nine letters without a banned word get 1146.
    if (name.size() < ShortestName)
        return StringTable::GetString(3681);
    if (BannedWordTable::IsExistBannedWord(name))
        return format(StringTable::GetString(3676), BannedWordTable::GetBannedWord(name).join(", "));
    if (!isValidName(name))
        return StringTable::GetString(1146);
    return StringTable::GetString(1142);
}

void Popup_UGUI_GroupCreate::OnChange(const QString& name) {
    m_guide = guideFor(name);
    m_isNameValid = name.size() >= ShortestName && isValidName(name);
    emit changed();
}

/// The server checks the learner's state, level, keys and the name's being free.
void Popup_UGUI_GroupCreate::OnClickCreate(const QString& name) {
    if (name.size() < ShortestName || name.size() > LongestName)
        return;
    if (!CheckUtil::IsValidNickname(name)) {
        Popup_UGUI_MessageBox::ShowBannedWords(name);
        return;
    }
    // The name is captured by copy, as the reference may be gone by the time the answer comes.
    Packet::StudyGroup::StudyGroupCreateReq(
        name, {this, [this, name](const std::shared_ptr<ThPacket::StudyGroup::StudyGroupCreateAck>& ack) {
                   if (!ack)
                       return;
                   switch (*ack->result) {
                   case Result::Success:
                       // The balance is taken from the answer, not worked out from price().
                       MyAccount::SetGoldKey(ack->goldKey);
                       MyAccount::SetStudyGroupName(name);
                       MyAccount::SetUserInfoExFlag(UserInfoExFlag::StudyGroupJoined, true);
                       Popup_ToastMessage::show(StringTable::GetString("noti_24043"));
                       close();
                       // The group popup was filled for a learner without a group, so it goes too.
                       Popup_UGUI_Group::Delete();
                       break;
                   case Result::AlreadyJoined: Popup_ToastMessage::show(StringTable::GetString(1159)); break;
                   case Result::AlreadyJoinWait: Popup_ToastMessage::show(StringTable::GetString(1158)); break;
                   case Result::NotEnoughGoldKey:
                       MyAccount::SetGoldKey(ack->goldKey); // the balance shown was stale, as after a spend elsewhere
                       ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::CreateStudyGroup);
                       break;
                   case Result::NotEnoughLevel:
                       Popup_ToastMessage::show(StringTable::GetString("studygroup_create_rejection"));
                       break;
                   case Result::ExistGroupName: Popup_ToastMessage::show(StringTable::GetString(1148)); break;
                   }
               }});
}
