/*
 * Opens and runs the seven-day plan, and asks for the daily study time in a second popup. The plan
 * opens either at once through Create() or by itself through OpenOnceHomeIsQuiet(); both raise
 * s_asks, and a waiting opener compares it with the value it took earlier to learn that another
 * plan came first. Init() then builds the days and the stars, showQuests() the rows of one day,
 * and Timer2() refreshes the dial every second until the popup's time is up and beyond.
 * Popup_DailyGoal reports the minutes chosen, or 0 if it is closed without a choice.
 */
#include "profile/plan/Popup_DailyPlan.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/WallClock.h"
#include "engine/GameClock.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/QuestDoors.h"
#include "model/TutorialController.h"
#include "operations/Quest.h"
#include "operations/User.h"
#include "profile/plan/QuietHome.h"
#include "protocol/Enum.h"
#include "protocol/Quest.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tables/progress/QuestTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <QJsonObject>

#include <utility>

namespace {

constexpr auto AmountFormat = "{0}{1}";
/// The first texts of the days' appearance, by day.
constexpr std::array TweenDelays{0.0, 0.5, 1.0, 0.25, 0.75, 0.0, 1.25};

// Null entries are passed over. Each closed quest counts as one star.
int closedCount(const QList<QuestInfoPtr>& quests) {
    return int(std::ranges::count_if(
        quests, [](const QuestInfoPtr& quest) { return quest && *quest->state == QuestState::Closed; }));
}

/// What follows the day's number is drawn at half its size.
QString dayLabel(int day) {
    QString label = StringTable::GetString("simple_day");
    // Done before formatting, while the placeholder still marks where the number ends: "{0} day"
    // becomes "{0}<size=50%> day". A text without a closing brace stays whole.
    if (const qsizetype end = label.indexOf('}'); end >= 0)
        label.insert(end + 1, "<size=50%>");
    return format(label, day);
}

} // namespace

void Popup_DailyPlan::Create(const QList<int>& items, bool enableGuide) {
    // Counted when asked, not when answered, so an opener that is still waiting gives way at once.
    ++s_asks;
    Packet::Quest::GetSevenDaysPlanInfoReq(
        {&PopupBaseManager::Instance(),
         [items, enableGuide](const std::shared_ptr<ThPacket::Quest::SevenDaysPlanInfoAck>& ack) {
             if (ack)
                 PopupCreator::CreatePopup<Popup_DailyPlan>()->Init(*ack, items, enableGuide);
         }});
}

void Popup_DailyPlan::OpenOnceHomeIsQuiet(bool enableGuide, const Callback<>& opened) {
    openOnceHomeIsQuiet(&PopupBaseManager::Instance(), enableGuide, opened);
}

// Takes the callback by value: the coroutine may resume after the caller's reference has gone.
Routine Popup_DailyPlan::openOnceHomeIsQuiet(const QObject* owner, bool enableGuide, Callback<> opened) {
    const AskedFrom asked;
    // Taken before the wait, so that any plan asked for during it shows as a difference.
    const quint64 asks = s_asks;
    const auto isAskedAgain = [asks] { return s_asks != asks; };
    co_await QuietHome::wait(owner, asked, isAskedAgain);
    // Checked again because the wait ends for several reasons and doesn't tell which. Leaving the
    // scene goes first: then nothing opens and the callback isn't called, even if a plan was asked
    // for.
    if (asked.isSceneLeft())
        co_return;
    // A plan asked for meanwhile, as by the learner's own tap, shows it them all the same.
    if (isAskedAgain())
        opened();
    else
        CreateUnasked(MyAccount::EquipItems(), enableGuide, opened);
}

void Popup_DailyPlan::CreateUnasked(const QList<int>& items, bool enableGuide, const Callback<>& opened) {
    // Only a plan that opens counts: one dropped here leaves the other openers that wait for home to go on waiting.
    // Whatever a tap has led to meanwhile is a screen, which leaves home unquiet, or another scene.
    Packet::Quest::GetSevenDaysPlanInfoReq(
        {&PopupBaseManager::Instance(), [items, enableGuide, opened, asks = s_asks, asked = AskedFrom()](
                                            const std::shared_ptr<ThPacket::Quest::SevenDaysPlanInfoAck>& ack) {
             // Another opener's plan, or the learner's own, has opened since: this one has been shown it.
             if (asks != s_asks) {
                 opened();
                 return;
             }
             // Home may have changed while the answer was on its way. Dropping the plan here
             // neither raises s_asks nor calls the callback.
             if (!ack || asked.isSceneLeft() || !QuietHome::isQuiet())
                 return;
             // If two unasked requests are under way with the same count, the first answer to open
             // raises it, and the second then only calls its callback.
             ++s_asks;
             PopupCreator::CreatePopup<Popup_DailyPlan>()->Init(*ack, items, enableGuide);
             opened();
         }});
}

QStringList Popup_DailyPlan::dial(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    // 273600 seconds are 3 days and 14400 seconds, which is 4 hours, so the dial reads 0, 3, 0, 4.
    // Minutes left over are dropped.
    const QString days = format("{0:00}", seconds / 86400);
    const QString hours = format("{0:00}", seconds % 86400 / 3600);
    return {days.left(1), days.mid(1, 1), hours.left(1), hours.mid(1, 1)};
}

void Popup_DailyPlan::Init(const ThPacket::Quest::SevenDaysPlanInfoAck& info, const QList<int>& avatarParts,
                           bool enableGuide) {
    if (enableGuide)
        GuideRunners::get().startPlanDayGuide();
    CurrentDay = info.currentDay;
    m_QuestList = info.questList;
    // Set before showQuests() below, which offers no way to a quest once the plan is over.
    m_isOver = info.remainTime <= 0;
    m_avatar.SetAvatarWithItem(-1, avatarParts, -1);

    int total = 0;
    m_days.clear();
    for (int i = 0; i < Days; ++i) {
        const int day = i + 1;
        const int closed = closedCount(m_QuestList.value(day));
        // With CurrentDay at 3, days 1 to 3 are enabled and 4 to 7 are not.
        const bool isEnabled = i < CurrentDay;
        // Adds the closed quests of every day, even one not yet enabled, whose own stars show as
        // 0.
        total += closed;
        m_days.append(QVariantMap{{"day", day},
                                  {"stars", isEnabled ? closed : 0},
                                  {"enabled", isEnabled},
                                  {"completed", isEnabled && closed > 2},
                                  {"label", dayLabel(day)},
                                  {"delay", TweenDelays.at(size_t(i))}});
    }
    AnalyticsManager::Instance().SetUserProperty("7Plan_MissionCompleteCount", total);
    m_starCount = format("{0}/{1}", total, QuestTable::SevenDaysPlanRewardStars);
    // The cast makes this a floating-point division, so a part of the goal doesn't round down to
    // 0.
    m_starFraction = float(total) / QuestTable::SevenDaysPlanRewardStars;
    if (const auto reward = info.missionRewardItemInfo.ptr())
        m_reward.Init(*reward);
    // Opens on the current day but no later than the last: 3 gives 3, and 9 gives 7.
    showQuests(std::min(CurrentDay - 1, Days - 1) + 1);

    // The remaining time and the moment it was told belong together; both must be set before the
    // timer starts, which works from them.
    m_RemainTime = info.remainTime;
    m_TimeStamp = GameClock::deviceNow();
    m_timer = Timer2();
}

// Rebuilds the rows for one day, from 1. It reads m_isOver, so a change of that flag needs another
// call to show.
void Popup_DailyPlan::showQuests(int day) {
    m_shownDay = day;
    m_quests.clear();
    m_shownKinds.clear();
    for (const QuestInfoPtr& info : m_QuestList.value(day)) {
        const auto quest = info ? QuestTable::GetQuest(info->questIndex) : nullptr;
        // A quest without a table row goes into neither list, which keeps m_quests and
        // m_shownKinds in step.
        if (!quest)
            continue;
        const auto text = quest->GetTextInfo(AppConfig::Instance().AppType);
        const auto reward = quest->GetRewardInfo(info->repeatCount);
        // A quest offers a way only while the plan runs, the quest isn't closed and QuestDoors has
        // somewhere to lead. A missing text or reward leaves its fields empty.
        m_quests.append(QVariantMap{
            {"title", text ? format(StringTable::GetString(text->titleIndex), quest->GetCompleteValue(0)) : QString()},
            {"rewardType", reward ? enumName(reward->type) : QString()},
            {"amount",
             reward ? format(AmountFormat, reward->type == RewardType::Exp ? "+" : "x", reward->count) : QString()},
            {"closed", *info->state == QuestState::Closed},
            {"go", !m_isOver && *info->state != QuestState::Closed && QuestDoors::get().canGo(quest->completeType)}});
        // Must be appended along with the row above: OnClickGo() uses the row number as the index
        // here.
        m_shownKinds.append(quest->completeType);
    }
    emit changed();
}

Routine Popup_DailyPlan::Timer2() {
    for (;;) {
        // Worked out afresh from the clock, so late wake-ups don't add up: 100 seconds told at
        // 5000 leave 70 at 5030.
        const double remaining = m_TimeStamp - GameClock::deviceNow() + m_RemainTime;
        m_daysDial = dial(qint64(std::floor(remaining)));
        // Once the plan is over its quests offer no way to what would no longer count.
        if (remaining <= 0 && !std::exchange(m_isOver, true))
            showQuests(m_shownDay);
        emit changed();
        co_await seconds(1);
    }
}

void Popup_DailyPlan::OnClickDay(int day) {
    if (day < 1 || day > Days || day > CurrentDay) {
        Popup_ToastMessage::showString("toast_msg_7days_not_selectable");
        return;
    }
    m_avatar.SetTrigger("Jump");
    showQuests(day);
}

void Popup_DailyPlan::OnClickGo(int row) {
    // Ignores a row outside the list, which can be shorter after another day is shown.
    if (row >= 0 && row < m_shownKinds.size())
        QuestDoors::get().go(m_shownKinds.at(row));
}

void Popup_DailyPlan::OnClickExitButton() {
    // The learner's first exit shows them the way back to the plan.
    if (UtilPlayerPrefs::GetIntWithAccount(UtilPlayerPrefs::Type::DailyPlanClosed) == 0) {
        // Stored before the guide starts, so the next exit skips it.
        UtilPlayerPrefs::SetIntWithAccount(UtilPlayerPrefs::Type::DailyPlanClosed, {}, 1);
        GuideRunners::get().startPlanExitGuide();
    }
    close();
}

Popup_DailyGoal* Popup_DailyGoal::Create(const QList<int>& items) {
    auto* popup = PopupCreator::CreatePopup<Popup_DailyGoal>();
    popup->Init(items);
    return popup;
}

void Popup_DailyGoal::Init(const QList<int>& items) {
    m_avatar.SetAvatarWithItem(-1, items, -1);
}

void Popup_DailyGoal::OnToggleMinutes(int minutes) {
    static const QMap<int, QString> Gaits{{5, "Walk"}, {30, "Run"}, {60, "RunFast"}};
    // Other values leave the earlier choice and the avatar as they were.
    if (!Gaits.contains(minutes))
        return;
    m_Min = minutes;
    m_avatar.SetTrigger(Gaits.value(minutes));
    emit changed();
}

// Sends the minutes twice: as a number to analytics and as a string to the server.
void Popup_DailyGoal::sendSurvey(int minutes) {
    AnalyticsManager::Instance().SetUserProperty("Tutorial_TargetTime", minutes);
    const QJsonObject data{{DataKey, QString::number(minutes)}};
    Packet::User::UserDataCollectionNtf(ThPacket::User::UserDataCollectionName::Survey, data);
}

void Popup_DailyGoal::OnClickComplete() {
    // 0 means nothing is chosen yet, so the popup stays open.
    if (m_Min == 0)
        return;
    AnalyticsManager::Instance().logUserAction("popup_studytime_ui_close",
                                               {{"CloseType", "selection"}, {"TargetTime", m_Min}});
    sendSurvey(m_Min);
    close();
}

void Popup_DailyGoal::OnClickClose() {
    AnalyticsManager::Instance().logUserAction("popup_studytime_ui_close", {{"CloseType", "exit"}});
    // 0 tells the survey that no time was chosen, even if one had been toggled before closing.
    sendSurvey(0);
    close();
}

void Popup_DailyGoal::OnDestroy() {
    const ContentsType course = MyAccount::CurrentContentsType();
    // The challenge test comes first, so a course that passes both tests is logged as a challenge.
    const QString type = UtilContents::IsChallenge(course)  ? "Challenge"
                         : UtilContents::IsOnlyVoca(course) ? "Basic_Voca"
                                                            : "Basic_sentence";
    AnalyticsManager::Instance().logUserAction("7Plan_Start", {{"CourseType", type}});
    AnalyticsManager::Instance().SetUserProperty("7Plan_Start_Date", WallClock::today().toString("yyyy-MM-dd"));
}
