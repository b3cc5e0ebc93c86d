/*
 * Edits a copy of the daily goal and the reminder, and writes them out when the learner saves.
 * Opening loads both; the slider and the toggle change only the members here until OnClickSave().
 * A goal that today's time already meets, on a day not yet completed, goes through a question
 * first. ChangeDailyLearningGoal() ends by raising the signal on which the gauge of the daily goal
 * redraws.
 */
#include "profile/Popup_UGUI_StudySetting.h"

#include "core/AppConfig.h"
#include "core/Rounding.h"
#include "core/UtilApp.h"
#include "core/WallClock.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "operations/Quest.h"
#include "operations/User.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/PushNotificationManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

constexpr int SecondsAMinute = 60;
constexpr int ShortestSeconds = Popup_UGUI_StudySetting::ShortestGoal * SecondsAMinute;
constexpr int LongestSeconds = Popup_UGUI_StudySetting::LongestGoal * SecondsAMinute;
constexpr int HoursAHalfDay = 12;
constexpr int WheelMinuteStep = 5;
constexpr int DefaultReminderHour = 18;
/// "{0} min" in the interface language.
constexpr int MinutesKey = 3875;

int accountGoal() {
    const auto account = MyAccount::AccountData();
    return account ? *account->dailyLearningGoalTime : 0;
}

} // namespace

void Popup_UGUI_StudySetting::InitInstance() {
    top()->Init(true, false, true);
    m_openingGoalSeconds = accountGoal();
    setGoal(m_openingGoalSeconds);
    loadReminder();
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::Guide_ContentsOptionClick);
    AnalyticsManager::Instance().logUserAction("Popup_StudySetting");
}

void Popup_UGUI_StudySetting::OnChangeSliderValue(double value) {
    // Half way is 300 + 0.5 * 3300 = 1950 seconds, which setGoal() cuts to 1920, or 32 minutes.
    setGoal(roundToInt(ShortestSeconds + value * (LongestSeconds - ShortestSeconds)));
}

void Popup_UGUI_StudySetting::setGoal(int seconds) {
    // Both limits are whole minutes, so cutting after the clamp cannot leave the range. Without
    // account data the goal comes in as 0 and starts at 300 seconds.
    m_goalSeconds = std::clamp(seconds, ShortestSeconds, LongestSeconds) / SecondsAMinute * SecondsAMinute;
    emit changed();
}

int Popup_UGUI_StudySetting::goalMinutes() const {
    return m_goalSeconds / SecondsAMinute;
}

int Popup_UGUI_StudySetting::reward() const {
    return CalcUtil::GetDailyGoalLearningReward(m_goalSeconds);
}

// The unit after the number is drawn at half its size.
QString Popup_UGUI_StudySetting::timeFormat() const {
    if (AppConfig::Instance().UILanguageType == LanguageType::German_DE)
        return "{0}<size=50%> Min.";
    QString minutes = StringTable::GetString(MinutesKey);
    if (const qsizetype number = minutes.indexOf("{0}"); number >= 0)
        minutes.insert(number + 3, "<size=50%>");
    return minutes;
}

bool Popup_UGUI_StudySetting::pushMessagesOff() {
    return !MyAccount::HasFlag(UserOptionFlag::PushMessage);
}

void Popup_UGUI_StudySetting::loadReminder() {
    using UtilPlayerPrefs::Type;
    m_isReminderOn = UtilPlayerPrefs::GetIntWithAccount(Type::OnLearningTimeReminder) != StudyReminder::Off;
    QTime time = PushNotificationManager::LearningTime();
    if (!time.isValid())
        time = {DefaultReminderHour, 0};
    m_isAfternoon = time.hour() >= HoursAHalfDay;
    // Maps 0 to 23 onto a 12-hour dial: 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 =
    // 1.
    m_hour = (time.hour() + HoursAHalfDay - 1) % HoursAHalfDay + 1;
    // Cuts down to a step of the wheel, so 37 shows as 35.
    m_minute = time.minute() / WheelMinuteStep * WheelMinuteStep;
}

void Popup_UGUI_StudySetting::OnToggleTimeReminder() {
    m_isReminderOn = !m_isReminderOn;
    emit changed();
}

void Popup_UGUI_StudySetting::saveReminder() {
    // The reverse of loadReminder(): 12 becomes 0 before the half day is added, so 12 in the
    // morning is 0:00 and 12 in the afternoon is 12:00.
    const QTime time(m_hour % HoursAHalfDay + (m_isAfternoon ? HoursAHalfDay : 0), m_minute);
    if (m_isReminderOn)
        Packet::User::ChangeLearningTimeRemindNtf(time);
    PushNotificationManager::Instance().SetLearningTimeReminder(time, m_isReminderOn);
}

void Popup_UGUI_StudySetting::OnClickSave() {
    // Saved before the question below, so the reminder stays changed even if the learner then
    // answers no to the goal.
    saveReminder();
    if (!MyAccount::HasFlag(UserInfoExFlag::CompletedDailyLearningReward) &&
        MyAccount::DailyLearningTime() >= m_goalSeconds) {
        askToRestartTheDay();
        return;
    }
    if (m_goalSeconds != accountGoal())
        ChangeDailyLearningGoal();
    close();
}

/// A goal cannot be reached by lowering it.
void Popup_UGUI_StudySetting::askToRestartTheDay() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("dailylearninggoalsettingwarning"), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, [this] {
                              // Cleared first, because the signal at the end of the goal change
                              // makes the gauge read the learning time again.
                              MyAccount::SetDailyLearningTime(0);
                              ChangeDailyLearningGoal();
                          }};
    box->OnNoCallBack = {this, [this] { setGoal(m_openingGoalSeconds); }};
}

void Popup_UGUI_StudySetting::ChangeDailyLearningGoal() {
    const auto account = MyAccount::AccountData();
    if (!account)
        return;
    Packet::User::ChangeStudyScheduleNtf(m_goalSeconds);
    // Must be in place before the signal, since the gauge then reads the goal from the account.
    account->dailyLearningGoalTime = m_goalSeconds;
    emit AccountEvents::Instance().dailyLearningTimeChanged();
}
