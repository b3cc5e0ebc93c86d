/*
 * Takes a new name from typing to the server. Each edit is cut to length and validated locally; a
 * name that passes goes to the server, whose answer lands in onChecked and settles whether it can
 * be confirmed. Confirming opens a yes/no box, whose yes sends the rename under a spinner that the
 * answer handlers remove. When a name is refused though it was free, onRefused reads the items
 * again and repeats the check, with m_refusedName carrying the refusal over to onChecked.
 */
#include "profile/rename/Popup_UGUI_ChangeName.h"

#include "core/Format.h"
#include "core/Markup.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Etc.h"
#include "operations/StudyGroup.h"
#include "operations/User.h"
#include "protocol/Etc.h"
#include "protocol/StudyGroup.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/PushNotificationManager.h"
#include "tables/BannedWordTable.h"
#include "tables/StringTable.h"
#include "tables/UtilAppTables.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

namespace {

// The upper limits also cut the input in OnChangeInput: twelve typed letters of a nickname leave
// the first ten. Lengths are QString sizes, so a character that takes two UTF-16 units counts
// twice.
constexpr int LongestNickname = 10;
constexpr int ShortestGroupName = 2;
constexpr int LongestGroupName = 8;

ItemKind kindOf(Popup_UGUI_ChangeName::Type type) {
    return type == Popup_UGUI_ChangeName::Type::Nickname ? ItemKind::ChangeNickname : ItemKind::ChangeGroupName;
}

void logAction(const QString& action) {
    AnalyticsManager::Instance().LogEvent(action, true, false, true, true);
}

} // namespace

Popup_UGUI_ChangeName* Popup_UGUI_ChangeName::Create() {
    return PopupCreator::CreatePopup<Popup_UGUI_ChangeName>();
}

void Popup_UGUI_ChangeName::InitInstance() {
    top()->Init(false, false, true);
}

// The type is set first, since readItem picks the item kind from it. Nothing can be confirmed
// until a name has been typed and the server has answered.
void Popup_UGUI_ChangeName::Init(Type type, const Callback<>& leadLost) {
    m_Type = type;
    m_leadLost = leadLost;
    m_canConfirm = false;
    const bool isNickname = type == Type::Nickname;
    m_title = StringTable::GetString(isNickname ? 1075 : 1141);
    m_placeholder = isNickname ? StringTable::GetString("change_nickname_info") : StringTable::GetString(1142);
    m_longest = isNickname ? LongestNickname : LongestGroupName;
    m_name.clear();
    logAction(isNickname ? "Change Nickname" : "Change StudyGroup Name");
    m_error.clear();
    m_isInvalid = false;
    readItem();
    emit changed();
}

void Popup_UGUI_ChangeName::readItem() {
    m_IsExistItem = MyAccount::ItemUtil::IsExistItem(ItemCategory::Etc, kindOf(m_Type));
    if (m_IsExistItem) {
        // The lookup is dereferenced at once, relying on the existence test just made. Without an
        // item m_ItemIndex keeps its old value, so it counts only while m_IsExistItem is true.
        m_ItemIndex = MyAccount::ItemUtil::GetItemInfo(ItemCategory::Etc, kindOf(m_Type))->itemIndex;
        m_notice = StringTable::GetString("change_nickname_notice_2");
    } else {
        m_notice = StringTable::GetString("change_nickname_notice_none");
    }
}

void Popup_UGUI_ChangeName::OnChangeInput(const QString& text) {
    m_name = text.left(m_longest);
    // An edit ends the special wording for a refused name, even if it brings the same name back.
    m_refusedName.clear();
    const bool isValid = IsValidName(m_name, m_error);
    m_isInvalid = !isValid;
    if (!isValid)
        m_canConfirm = false;
    emit changed();
    if (isValid)
        check(m_name);
}

// The name is captured by value and handed back with the answer, so that onChecked can tell an
// answer for an earlier text from one for the present text.
void Popup_UGUI_ChangeName::check(const QString& name) {
    if (m_Type == Type::Nickname) {
        Packet::User::ExistNicknameReq(name, {this, [this, name](const auto& ack) { onChecked(name, ack->exist); }});
    } else {
        Packet::StudyGroup::ExistGroupNameReq(name,
                                              {this, [this, name](const auto& ack) { onChecked(name, ack->exist); }});
    }
}

bool Popup_UGUI_ChangeName::IsValidName(const QString& value, QString& label) const {
    // The first rule that fails gives the text: length, then banned words, then CheckUtil.
    // OnChangeInput has already cut a group name to eight, so the upper bound matters only for a
    // value passed in uncut.
    if (m_Type == Type::StudyGroup && (value.size() < ShortestGroupName || value.size() > LongestGroupName)) {
        label = StringTable::GetString(1146);
        return false;
    }
    if (m_Type == Type::Nickname && value.size() < 2) {
        label = StringTable::GetString(3681);
        return false;
    }
    if (BannedWordTable::IsExistBannedWord(value)) {
        label = format(StringTable::GetString(3676), BannedWordTable::GetBannedWord(value).join(", "));
        return false;
    }
    if (CheckUtil::IsValidNickname(value))
        return true;
    label = StringTable::GetString(3680);
    return false;
}

void Popup_UGUI_ChangeName::onChecked(const QString& name, bool exists) {
    if (name != m_name)
        return; // The learner has typed on.
    const bool isNickname = m_Type == Type::Nickname;
    // The refusal is read and cleared in one step, so it affects a single answer. If the new check
    // finds the refused name free, the text says that the change failed or that no item is left;
    // if it finds the name taken, the usual text for a taken name is shown.
    const bool wasRefused = std::exchange(m_refusedName, {}) == name;
    if (isNickname && !exists && wasRefused)
        m_error = StringTable::GetString(m_IsExistItem ? "change_nickname_failed" : "change_nickname_no_item");
    else if (isNickname)
        m_error = exists ? StringTable::GetString(38) : StringTable::GetString(3679);
    else if (!exists && wasRefused)
        m_error = StringTable::GetString(m_IsExistItem ? "change_studygroup_failed" : "change_studygroup_no_item");
    else
        m_error = exists ? StringTable::GetString(1148) : StringTable::GetString("change_studygroup_great");
    // A refused name is marked invalid even when free, yet it can be tried again while an item is
    // held: exists false, wasRefused true and an item present set both flags to true.
    m_isInvalid = exists || wasRefused;
    m_canConfirm = !exists && m_IsExistItem;
    emit changed();
}

void Popup_UGUI_ChangeName::OnClickCoupon() {
    if (!m_canConfirm)
        return;
    const bool isNickname = m_Type == Type::Nickname;
    auto* box = Popup_UGUI_MessageBox::Create();
    // Both names are text that learners chose, so their markup characters are escaped before they
    // enter the formatted message.
    box->Init(isNickname ? format(StringTable::GetString("change_nickname_confirm_1"),
                                  escapeMarkup(MyAccount::NickName()), escapeMarkup(m_name))
                         : format(StringTable::GetString("change_studygroup_confirm_1"),
                                  escapeMarkup(MyAccount::StudyGroupName()), escapeMarkup(m_name)),
              {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, &Popup_UGUI_ChangeName::OnYesCallBack};
    logAction(isNickname ? "Change Nickname Confirm" : "Change StudyGroup Name Confirm");
}

void Popup_UGUI_ChangeName::OnYesCallBack() {
    if (m_IsExistItem)
        RequestChangeName();
}

void Popup_UGUI_ChangeName::RequestChangeName() {
    Popup_UGUI_Spinner::Create();
    if (m_Type == Type::Nickname) {
        // Refused when the rename item went on another phone meanwhile; the popup may have gone by then.
        const auto forbidden = Callback<>::permanent([popup = QPointer(this)] {
            Popup_UGUI_Spinner::Delete();
            if (popup)
                popup->onRefused();
            else
                Popup_ToastMessage::showString("change_nickname_no_item");
        });
        // A missing ack is passed on as -1, so that the handler still runs and removes the
        // spinner.
        Packet::User::ChangeNicknameReq(
            m_name, {this, [this](const auto& ack) { onNicknameChanged(ack ? int(*ack->result) : -1); }}, forbidden);
    } else {
        // The refusal may come once the popup has gone; the spinner goes all the same, and the learner is told.
        Callback<> forbidden;
        if (m_leadLost) {
            // The callback keeps its own copy of leadLost, so it can run after the popup and its
            // member are gone; the QPointer is null by then and close is skipped.
            forbidden = Callback<>::permanent([popup = QPointer(this), leadLost = m_leadLost] {
                Popup_UGUI_Spinner::Delete();
                if (popup)
                    popup->close();
                leadLost();
            });
        }
        Packet::StudyGroup::ChangeGroupNameReq(
            m_name, {this, [this](const auto& ack) { onGroupNameChanged(ack && *ack->success); }}, forbidden);
    }
}

void Popup_UGUI_ChangeName::onNicknameChanged(int result) {
    Popup_UGUI_Spinner::Delete();
    if (result == int(ThPacket::PacketResult::ChangeNickname::ExistNickname)) {
        // Another learner took the name after it was checked: the name is shown as taken, as the check would now.
        onChecked(m_name, true);
        return;
    }
    if (result != int(ThPacket::PacketResult::ChangeNickname::Success))
        return;
    MyAccount::ItemUtil::UseItem(m_ItemIndex);
    PushNotificationManager::RenewLearningTimeReminder();
    logAction("Change Nickname Completed");
    if (MyAccount::HasFlag(UserInfoExFlag::NeedGenderNickname))
        logAction("NewUser_Changed_Nickname");
    LoadLevelController::LoadLevelStart();
}

void Popup_UGUI_ChangeName::onGroupNameChanged(bool success) {
    Popup_UGUI_Spinner::Delete();
    if (!success) {
        // The refusal does not say why; the likely one is a name that another group took after it was checked, so
        // the name is checked again and shown as the check finds it. A name still free was refused for another
        // reason, as a rename item used up on another phone: the items are read again first, so that the popup
        // offers no second try without one, and the learner is told that the name stays.
        onRefused();
        return;
    }
    // ClearAll comes last because the steps before it still read m_ItemIndex and m_name from this
    // popup.
    MyAccount::ItemUtil::UseItem(m_ItemIndex);
    MyAccount::SetStudyGroupName(m_name);
    logAction("Change StudyGroup Name Completed");
    PopupBaseManager::ClearAll();
}

void Popup_UGUI_ChangeName::onRefused() {
    // Stored before the request, so that an edit made while the list is on its way clears it. The
    // check waits for the list because onChecked takes its wording and m_canConfirm from
    // m_IsExistItem. With no ack the items stay as they were and the name is checked all the same.
    m_refusedName = m_name;
    Packet::Etc::UserItemListReq({this, [this](const auto& ack) {
                                      if (ack)
                                          takeItemFrom(*ack->userItemList);
                                      check(m_name);
                                  }});
}

void Popup_UGUI_ChangeName::takeItemFrom(const QList<UserItemInfoPtr>& items) {
    if (!m_IsExistItem)
        return;
    const auto held = std::ranges::find_if(items, [this](const auto& item) { return item->itemIndex == m_ItemIndex; });
    if (held == items.end())
        MyAccount::ItemUtil::DeleteItem(m_ItemIndex); // used up elsewhere: the server lists none of a count of 0
    else
        MyAccount::ItemUtil::UpdateItem(*held);
    // Refreshes flag, index and notice together after the change: with the item deleted,
    // m_IsExistItem turns false unless the account holds another of the kind, whose index is then
    // used.
    readItem();
    emit changed();
}

/// A guide that pointed here has nothing left to point at.
void Popup_UGUI_ChangeName::OnDestroy() {
    for (PopupBaseImpl* popup : PopupBaseManager::PopupList()) {
        if (popup->name() == "Popup_UGUI_TutorialTemplate")
            popup->close();
    }
}
