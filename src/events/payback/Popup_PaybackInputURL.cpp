#include "events/payback/Popup_PaybackInputURL.h"

#include "core/Format.h"
#include "engine/Device.h"
#include "events/payback/Popup_Payback.h"
#include "events/payback/Popup_PaybackHistory.h"
#include "events/payback/Popup_PaybackPrivacy.h"
#include "model/MyAccount.h"
#include "model/PaybackDetails.h"
#include "operations/Payback.h"
#include "protocol/Promotion.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Promotion;

namespace {

/// Details are asked for from this week on.
constexpr int DetailsFromWeek = 4;
constexpr int MinutesAnHour = 60;
constexpr int HoursADay = 24;

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == u'_' || c.category() == QChar::Punctuation_Connector;
}

/// A character of the first name part and of the dotted parts after it.
bool isNameCharacter(QChar c) {
    return isWordCharacter(c) || c == u'.' || c == u'-';
}

bool isTailCharacter(QChar c) {
    return isNameCharacter(c) || QStringView(u"_~:/?#[]@!$&'()*+,;=%").contains(c);
}

/// A name of name characters with a dot inside it, then at least one more character of an address. Since the name
/// characters are address characters too, it is enough to find the dot within the longest run of name characters
/// that leaves one character for the tail.
bool isAddressWithoutScheme(QStringView text) {
    if (!std::ranges::all_of(text, isTailCharacter))
        return false;
    const auto nameEnd = std::ranges::find_if_not(text, isNameCharacter);
    const qsizetype name = std::min<qsizetype>(nameEnd - text.begin(), text.size() - 1);
    // The dot needs a name character before it and one after it, within the name.
    for (qsizetype i = 1; i + 1 < name; ++i) {
        if (text[i] == u'.')
            return true;
    }
    return false;
}

bool hasWebScheme(const QString& text) {
    return text.startsWith("http://", Qt::CaseInsensitive) || text.startsWith("https://", Qt::CaseInsensitive);
}

} // namespace

bool Popup_PaybackInputURL::IsPostAddress(const QString& text) {
    const bool fits = Normalised(text).size() <= LongestAddress;
    if (isAddressWithoutScheme(text))
        return fits;
    for (const QStringView scheme : {u"http://", u"https://"}) {
        if (text.startsWith(scheme, Qt::CaseInsensitive) &&
            isAddressWithoutScheme(QStringView(text).mid(scheme.size())))
            return fits;
    }
    return false;
}

QString Popup_PaybackInputURL::Normalised(const QString& text) {
    return hasWebScheme(text) ? text : "https://" + text;
}

std::pair<QString, QString> Popup_PaybackInputURL::DaysAndHours(int minutes) {
    const int hours = std::max(0, minutes) / MinutesAnHour;
    return {format("{0:D2}", hours / HoursADay), format("{0:D2}", hours % HoursADay)};
}

void Popup_PaybackInputURL::Create(const PopupBaseImpl* from, int week, int missionIndex, bool needBankInfo,
                                   bool needPrivacyInfo) {
    Packet::Payback::PaybackPostingMissionRemainTimeRequest(
        missionIndex, {&PopupBaseManager::Instance(),
                       [=, asked = AskedFrom(from)](const std::shared_ptr<PaybackPostingMissionRemainTimeAck>& ack) {
                           if (asked.isLeft())
                               return;
                           if (auto* popup = PopupCreator::CreatePopup<Popup_PaybackInputURL>())
                               popup->Init(week, missionIndex, needBankInfo, needPrivacyInfo, *ack);
                       }});
}

void Popup_PaybackInputURL::Init(int week, int missionIndex, bool needBankInfo, bool needPrivacyInfo,
                                 const PaybackPostingMissionRemainTimeAck& ack) {
    m_MissionIndex = missionIndex;
    m_NeedBankInfo = week >= DetailsFromWeek && needBankInfo;
    m_NeedPrivacyInfo = week >= DetailsFromWeek && needPrivacyInfo;
    m_CompletedNeedPrivacyInfo = !m_NeedBankInfo && !m_NeedPrivacyInfo;
    m_agreed = m_CompletedNeedPrivacyInfo;
    m_privacyShown = !m_CompletedNeedPrivacyInfo;
    m_nickname = MyAccount::NickName();
    m_mission = format(StringTable::GetString("ui_text_activity_note"), week);
    // The time left when the form opened; it is not counted down.
    std::tie(m_days, m_hours) = DaysAndHours(ack.remainTime);
    m_isClosed = false;
    m_url = ack.postUrl;
    m_CompletedURL = false;
    emit changed();
}

void Popup_PaybackInputURL::SetPrivacyInfo(bool complete) {
    m_CompletedNeedPrivacyInfo = complete;
    emit changed();
}

void Popup_PaybackInputURL::OnChangeURL(const QString& text) {
    m_url = text;
    m_CompletedURL = false;
    emit changed();
}

void Popup_PaybackInputURL::OnClickCheckURL() {
    if (!IsPostAddress(m_url)) {
        Popup_ToastMessage::showString("ui_text_url_warning");
        return;
    }
    Device::Instance().openUrl(Normalised(m_url));
    m_CompletedURL = true;
    emit changed();
}

void Popup_PaybackInputURL::OnTogglePrivacy(bool isOn) {
    m_agreed = isOn;
    emit changed();
}

void Popup_PaybackInputURL::OnClickPrivacy() {
    if (m_agreed)
        Popup_PaybackPrivacy::Create(m_NeedBankInfo, m_NeedPrivacyInfo);
}

void Popup_PaybackInputURL::OnClickSubmit() {
    if (!IsPostAddress(m_url)) {
        Popup_ToastMessage::showString("ui_text_url_warning");
        return;
    }
    if (!canSubmit())
        return;
    const QString address = Normalised(m_url);
    if (!m_NeedBankInfo && !m_NeedPrivacyInfo) {
        submitAddress(address);
        return;
    }
    SendPaybackDetails(this, [this, address] { submitAddress(address); });
}

/// The answer to a posting is the mission as it stands afterwards, which can read the same whether the address was
/// taken or turned away: the server turns it away whenever the mission takes no posting, as once its week has ended
/// or while a posting is under review. So the server is asked what it holds now.
void Popup_PaybackInputURL::submitAddress(const QString& address) {
    Packet::Payback::PaybackPostingMissionUrlSubmitRequest(
        m_MissionIndex, address, {this, [this, address](const std::shared_ptr<PaybackPostingMissionUrlSubmitAck>& ack) {
                                      RefreshItem(ack->missionInfo);
                                      Packet::Payback::PaybackPostingMissionRemainTimeRequest(
                                          m_MissionIndex,
                                          {this, [this, address, after = ack->missionInfo](
                                                     const std::shared_ptr<PaybackPostingMissionRemainTimeAck>& now) {
                                               showOutcome(OutcomeOf(address, after, *now), *now);
                                           }});
                                  }});
}

void Popup_PaybackInputURL::showOutcome(SubmitOutcome outcome, const PaybackPostingMissionRemainTimeAck& now) {
    switch (outcome) {
    case SubmitOutcome::Taken:
        close();
        Popup_ToastMessage::showString("ui_text_submit_complete");
        return;
    case SubmitOutcome::WeekOver:
        std::tie(m_days, m_hours) = DaysAndHours(now.remainTime);
        m_isClosed = true;
        emit changed();
        Popup_ToastMessage::showString("ui_text_payback_submit_closed");
        return;
    case SubmitOutcome::Refused: Popup_ToastMessage::showString("ui_text_payback_submit_refused"); return;
    }
}

Popup_PaybackInputURL::SubmitOutcome
Popup_PaybackInputURL::OutcomeOf(const QString& sent, const std::shared_ptr<PaybackWeeklyMissionInfo>& after,
                                 const PaybackPostingMissionRemainTimeAck& now) {
    // A refused posting still holds the address that was refused, so the same address sent again and turned away
    // reads as held: the mission, refused or missed, tells that it was not taken again.
    const bool isStillRefused = after && (after->missionState == PaybackMissionState::AdminFeedback ||
                                          after->missionState == PaybackMissionState::Fail);
    if (!sent.isEmpty() && now.postUrl == sent && !isStillRefused)
        return SubmitOutcome::Taken;
    // An empty answer, for a learner who is not in the event, says nothing of the week.
    if (now.remainTime.isSet() && now.remainTime <= 0)
        return SubmitOutcome::WeekOver;
    return SubmitOutcome::Refused;
}

void Popup_PaybackInputURL::RefreshItem(const std::shared_ptr<PaybackWeeklyMissionInfo>& mission) {
    if (!mission)
        return;
    if (Popup_Payback* main = Popup_Payback::Instance()) {
        if (MissionItem* cell = main->MissionItems.find(mission->missionIndex))
            cell->Init(mission);
    }
    if (Popup_PaybackHistory* history = Popup_PaybackHistory::Instance()) {
        if (MissionItem* cell = history->MissionItems.find(mission->missionIndex))
            cell->Init(mission);
    }
}
