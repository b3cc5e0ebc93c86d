/*
 * Opens the invitation popup with its reward rows, and hands an invitation to text messages, a
 * messenger or the clipboard. `Invite` asks for a link carrying the learner's code and goes on to
 * `handOver` only once it has one; that delivers the text, then records the invitation as quest
 * progress and for analytics.
 */
#include "social/friends/Popup_UGUI_FriendsInvite.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/ObjectList.h"
#include "engine/Device.h"
#include "model/MyAccount.h"
#include "operations/Quest.h"
#include "operations/StudyMember.h"
#include "profile/rewards/ItemControl.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/device/NativeShareManager.h"
#include "services/links/DynamicLinksManager.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "tables/CommonConfigTable.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

/// A phone hands an invitation to its text messages; elsewhere it goes to the clipboard, to be pasted.
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr bool OnPhone = true;
#else
constexpr bool OnPhone = false;
#endif

void copy(const QString& text, const QString& key) {
    Device::Instance().setClipboardText(text);
    Popup_ToastMessage::show(StringTable::GetString(key));
}

} // namespace

// `asked` is made as the request goes out, with the friends popup as the place asked from. If the
// learner has left it by the time the answer comes, or the request fails, nothing opens.
void Popup_UGUI_FriendsInvite::Create() {
    Packet::StudyMember::FriendInviteInfoReqequst(
        Callback<std::shared_ptr<ThPacket::StudyMember::FriendInviteInfoAck>>::permanent(
            [asked = AskedFrom(Popup_UGUI_Friends::Instance())](const auto& ack) {
                if (ack && !asked.isLeft())
                    PopupCreator::CreatePopup<Popup_UGUI_FriendsInvite>()->Init(ack->totalCount, ack->friendTotalLevel);
            }));
}

void Popup_UGUI_FriendsInvite::Init(int totalCount, int friendTotalLevel) {
    m_TotalCount = totalCount;
    m_FriendTotalLevel = friendTotalLevel;
    // `qDeleteAll` frees the rows but leaves their pointers in the list, so `clear` has to follow
    // before anything reads it. Without the two, a second `Init` would add the rewards again below
    // the old ones.
    qDeleteAll(m_rewards);
    m_rewards.clear();
    for (const auto& reward : CommonConfigTable::FriendInvite().SenderRewardList) {
        auto* row = new RewardItem(this);
        row->Init(reward, totalCount);
        m_rewards.append(row);
    }
    emit changed();
}

QVariantList Popup_UGUI_FriendsInvite::rewards() const {
    return ObjectList(m_rewards);
}

bool Popup_UGUI_FriendsInvite::showsKakaoTalk() const {
    return AppConfig::Instance().CountryType == CountryType::Korea;
}

void Popup_UGUI_FriendsInvite::OnClickGuide() {
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString(260), StringTable::GetString(3785), {},
                                          Popup_UGUI_MessageBox::Type::Confirm, false);
    PopupBaseImpl::OnClickGuide();
}

QString Popup_UGUI_FriendsInvite::InviteCode() {
    const auto account = MyAccount::AccountData();
    return account ? *account->inviteCode : QString();
}

QString Popup_UGUI_FriendsInvite::InviteMessage(const QString& code) {
    return format(StringTable::GetString(3205), MyAccount::NickName(), code);
}

// Three lines: the title in brackets, the message with nickname and code, and the link on a line
// of its own.
QString Popup_UGUI_FriendsInvite::InvitationText(const QString& link, const QString& code) {
    return QStringList{format("[{0}]", StringTable::GetString(951)), InviteMessage(code), link}.join('\n');
}

void Popup_UGUI_FriendsInvite::Invite(Way way, const QObject* owner, const Callback<>& sent) {
    // Read once and captured, so that the link's parameter and the text carry the same code even
    // if the account data changes before the link comes.
    const QString code = InviteCode();
    using Key = DynamicLinksManager::Key;
    const QString query =
        DynamicLinksManager::CreateParameters({{Key::Message, "recommend"}, {Key::RecomendedCode, code}});
    DynamicLinksManager::Instance().CreateUrl(query, {owner, [way, code, sent](const QString& link, const QString&) {
                                                          if (link.isEmpty()) {
                                                              Popup_ToastMessage::show(
                                                                  StringTable::GetString("invite_link_failed"));
                                                              return;
                                                          }
                                                          handOver(way, link, code);
                                                          // Runs only after the handover: with an empty link
                                                          // the learner gets a toast, and neither the quest
                                                          // nor the caller hears of an invitation.
                                                          sent();
                                                      }});
}

void Popup_UGUI_FriendsInvite::handOver(Way way, const QString& link, const QString& code) {
    QString type;
    switch (way) {
    case Way::Sms:
        type = "SMS";
        if (OnPhone)
            NativeShareManager::SendSMS({}, InvitationText(link, code));
        else
            copy(InvitationText(link, code), "invite_copied");
        break;
    // On a phone, message and link go separately into the address to open; for the clipboard they
    // are joined into one text under the title.
    case Way::Line:
        type = "Line";
        if (OnPhone)
            Device::Instance().openUrl(UtilString::GetLineLink(InviteMessage(code), link));
        else
            copy(InvitationText(link, code), "invite_copied_messenger");
        break;
    // Copied on phones too, unlike the other two ways.
    case Way::KakaoTalk:
        type = "KakaoTalk";
        copy(InvitationText(link, code), "invite_copied_messenger");
        break;
    }
    // Reached whichever way was chosen. It counts the handing over: nothing here waits to learn
    // whether the learner went on to send the text.
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::Guide_OutsideFriendInvite);
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Invite Type", type);
    analytics.LogEvent("Friends - Invite", true, false, true, true);
}
