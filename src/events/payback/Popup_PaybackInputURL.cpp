#include "events/payback/Popup_PaybackInputURL.h"

#include "core/Format.h"
#include "core/WallClock.h"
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
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Promotion;

namespace {

/// Details are asked for from this week on.
constexpr int DetailsFromWeek = 4;
constexpr int MinutesAnHour = 60;
constexpr int HoursADay = 24;
constexpr int SecondsAMinute = 60;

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
    if (isAddressWithoutScheme(text))
        return true;
    for (const QStringView scheme : {u"http://", u"https://"}) {
        if (text.startsWith(scheme, Qt::CaseInsensitive) &&
            isAddressWithoutScheme(QStringView(text).mid(scheme.size())))
            return true;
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

void Popup_PaybackInputURL::Create(int week, int missionIndex, bool needBankInfo, bool needPrivacyInfo) {
    Packet::Payback::PaybackPostingMissionRemainTimeRequest(
        missionIndex,
        {&PopupBaseManager::Instance(), [=](const std::shared_ptr<PaybackPostingMissionRemainTimeAck>& ack) {
             if (!ack)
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
    m_deadline = WallClock::utcNow().addSecs(qint64{std::max(0, *ack.remainTime)} * SecondsAMinute);
    m_url = ack.postUrl;
    m_CompletedURL = false;
    emit changed();
    m_countdown.stop();
    m_countdown = countDown();
}

Routine Popup_PaybackInputURL::countDown() {
    showTimeLeft();
    while (!m_isOver) {
        co_await seconds(1);
        showTimeLeft();
    }
}

void Popup_PaybackInputURL::showTimeLeft() {
    const qint64 secondsLeft = WallClock::utcNow().secsTo(m_deadline);
    const auto [days, hours] = DaysAndHours(int(std::max<qint64>(0, secondsLeft) / SecondsAMinute));
    const bool isOver = secondsLeft <= 0;
    if (days == m_days && hours == m_hours && isOver == m_isOver)
        return;
    m_days = days;
    m_hours = hours;
    m_isOver = isOver;
    emit changed();
}

void Popup_PaybackInputURL::endSubmission() {
    m_countdown.stop();
    m_deadline = WallClock::utcNow();
    showTimeLeft();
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

void Popup_PaybackInputURL::submitAddress(const QString& address) {
    Packet::Payback::PaybackPostingMissionUrlSubmitRequest(
        m_MissionIndex, address, {this, [this](const std::shared_ptr<PaybackPostingMissionUrlSubmitAck>& ack) {
                                      // Without an answer the form stays open for another try.
                                      if (!ack)
                                          return;
                                      RefreshItem(ack->missionInfo);
                                      if (IsTaken(ack->missionInfo)) {
                                          close();
                                          Popup_ToastMessage::showString("ui_text_submit_complete");
                                          return;
                                      }
                                      // The server turns a posting away only once its week is over, whatever this
                                      // form still counted.
                                      endSubmission();
                                      Popup_ToastMessage::showString("ui_text_payback_submit_closed");
                                  }});
}

bool Popup_PaybackInputURL::IsTaken(const std::shared_ptr<PaybackWeeklyMissionInfo>& mission) {
    if (!mission)
        return false;
    switch (*mission->missionState) {
    case PaybackMissionState::SubmitComplete:
    case PaybackMissionState::InspectAfterSubmit:
    case PaybackMissionState::InspectAfterFeedback: return true;
    default: return false;
    }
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
