/*
 * Leads a tapped push message to its landing, and keeps the daily learning reminder. A message
 * goes from OnMessageReceived through TestPush, waits in m_pending until home is free, and is then
 * sent by land to LandingActionManager. IgnorePush decides whether a message counts as tapped: a
 * pause clears it, and it is set again some time after the resume or once a push has been acted
 * on. The reminder lives in two places that must agree, the schedule of LocalNotifications and a
 * stored state of Off, On or ToRenew.
 */
#include "services/links/PushNotificationManager.h"

#include "core/Format.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/LocalNotifications.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Login.h"
#include "services/JsonText.h"
#include "services/ServiceAddress.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/links/LandingActionManager.h"
#include "services/links/LandingFields.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/sound/SoundManager.h"

#include <QLocale>

#include <nlohmann/json.hpp>

namespace {

// How long after a resume a message still counts as the one that brought the learner back.
constexpr double ActingTimeAfterResume = 10;
// These go to OpenMailBox and OpenBoard as they are, so they must match the tab numbers in
// LandingActionManager.cpp.
constexpr int NoticeTab = 2;
constexpr int MyPostsTab = 3;

void logAction(const QString& actionName) {
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Action Name", actionName);
    analytics.LogEvent("Push Action", true);
}

// Nothing at all if the text does not parse as an object. A member without a readable value is
// left out, so to the landings it is the same as one never sent.
std::optional<LandingFields> readParams(const QString& params) {
    const auto object = JsonText::ParseJson(params);
    if (!object)
        return std::nullopt;
    LandingFields fields;
    for (const QString& name : object->keys()) {
        if (const auto value = JsonText::member(*object, name))
            fields.insert(name, *value);
    }
    return fields;
}

/// A tab is given by its "index", or else by a word under `key`, of which only one means more than the first tab.
std::optional<int> tabOf(const LandingFields& fields, const QString& key, const QString& word, int tabOfWord) {
    // An index that is there but is no number gives nothing, and does not fall back to the word.
    // For the mail box, an index of 1 gives 1, a tab of "Notice" gives 2, a tab of any other word
    // gives 0, and with neither key the box stays closed.
    if (fields.contains("index"))
        return fields.number("index");
    if (fields.contains(key))
        return fields[key] == word ? tabOfWord : 0;
    return std::nullopt;
}

void landInRoom(const QString& message, const LandingFields& fields) {
    auto& landing = LandingActionManager::Instance();
    const auto course = fields.enumerator<ContentsType>("contentsType");
    const auto room = fields.enumerator<RoomType>("roomType");
    const auto card = fields.number("index");
    // A friend room belongs to one course: the turn is taken there, whichever course the learner had open.
    const auto roomCourse = fields.enumerator<ContentsType>("type");
    // Each message needs its own fields, and lacking one it does nothing. "Card" with a
    // contentsType but no index, for instance, matches no branch. For "Turn" the key roomGUID must
    // be there but may be empty, which opens the friends without a room.
    if (message == "Card" && course && card)
        landing.GoToBuilding(*course, RoomType::ReviewRoom, {}, *card);
    else if (message == "Room" && course && room)
        landing.GoToBuilding(*course, *room);
    else if (message == "Turn" && roomCourse && fields.contains("roomGUID"))
        landing.GoToBuilding(*roomCourse, RoomType::FriendRoom, fields["roomGUID"]);
}

void landByFields(const QString& message, const LandingFields& fields) {
    auto& landing = LandingActionManager::Instance();
    // What "type" means depends on the message: a word for the board's tab, whose guest book it
    // is, a report's period, a kind of review, or for "Turn" the course.
    const QString type = fields["type"];
    if (message == "MailBox") {
        if (const auto tab = tabOf(fields, "tab", "Notice", NoticeTab))
            landing.OpenMailBox(*tab);
    } else if (message == "Board") {
        if (const auto tab = tabOf(fields, "type", "MyPost", MyPostsTab))
            landing.OpenBoard(*tab);
    } else if (message == "MyInfo") {
        landing.OpenUserInfo(true, false);
    } else if (message == "GuestBook" && (type == "MyInfo" || type == "OtherUserInfo")) {
        landing.OpenUserInfo(type == "MyInfo", true, fields["userGUID"]);
    } else if (message == "LMSLog") {
        // Logged here and not in land, so only when the params could be read, but even if the
        // period then cannot.
        logAction(message);
        if (const auto period = fields.enumerator<DatePeriodType>("type"))
            landing.OpenReportCard(*period);
    } else if (message == "Review" && type == "Forgotten") {
        landing.OpenForgottenCards();
    } else if (message == "Review" && type == "ToBeForgotten") {
        landing.OpenToBeForgottenCards();
    } else {
        landInRoom(message, fields);
    }
}

void land(const QString& message, const QString& params) {
    using Manager = LandingActionManager;
    // Messages whose action is logged as soon as they arrive, whether or not their params can be
    // read later. Two of them share the name "User Info".
    static const QMap<QString, QString> actionNames{{"Web", "Web"},          {"Turn", "Turn"},
                                                    {"MailBox", "MailBox"},  {"Board", "Board"},
                                                    {"MyInfo", "User Info"}, {"GuestBook", "User Info"}};
    static const QMap<QString, void (Manager::*)()> plainLandings{
        {"Chatting", &Manager::OpenChatting}, {"StudyGroup", &Manager::OpenStudyGroup},
        {"Friends", &Manager::OpenFriends},   {"MyCards", &Manager::OpenMyCards},
        {"Course", &Manager::OpenCourse},     {"Payback", &Manager::OpenPaybackPopup}};

    if (actionNames.contains(message))
        logAction(actionNames[message]);
    // The order matters: for "Web" the params are the address itself, not JSON. The plain landings
    // take no params, and a message not among them gives a null pointer, which leads on to reading
    // the fields.
    if (message == "Web")
        Manager::Instance().OpenWebBrowser(params);
    else if (const auto open = plainLandings.value(message))
        std::invoke(open, Manager::Instance());
    else if (const auto fields = readParams(params))
        landByFields(message, *fields);
}

void schedule(int id, const ReservedPush& push, std::chrono::seconds repeat) {
    // The delay may be negative, as it is for a reminder whose time has passed today.
    const QDateTime time = WallClock::utcNow().addSecs(push.delay.count());
    const QString soundFile =
        push.soundName.isEmpty() ? QString() : SoundManager::clipFile("Sounds/Notifications/" + push.soundName);
    LocalNotifications::Instance().schedule(id, {.title = push.title,
                                                 .body = push.body,
                                                 .soundName = push.soundName,
                                                 .soundFile = soundFile,
                                                 .time = time,
                                                 .repeat = repeat,
                                                 .timeOfDay = push.timeOfDay});
}

} // namespace

void ReservedPush::Reserve(const ReservedPush& push) {
    // `repeat` counts only together with isRepeat; a single push is scheduled without it.
    if (push.isRepeat)
        PushNotificationManager::Instance().ReserveRepeatPushNotification(push);
    else
        PushNotificationManager::Instance().ReservePushNotification(push);
}

PushNotificationManager::PushNotificationManager() {
    // A push that arrives while the game is away, or shortly after it returns, is taken as tapped.
    // Later ones are dropped until the next pause, unless LinkInbox clears the flag for an address
    // it delivers.
    connect(&Engine::instance(), &Engine::paused, this, [this] { IgnorePush = false; });
    connect(&Engine::instance(), &Engine::resumed, this, [this] { AfterIgnorePush(ActingTimeAfterResume, this); });
}

void PushNotificationManager::InitializeFirebase() {
    LocalNotifications::Instance(); // Takes up the schedule of earlier runs.
}

void PushNotificationManager::OnTokenReceived(const QString& token) {
    m_token = token;
    AppsFlyerManager::Instance().trackUninstall(token);
}

void PushNotificationManager::OnMessageReceived(const Data& data) {
    if (data.isEmpty())
        return;
    // Both ids are needed for the report, which is sent even if TestPush then ignores the message.
    if (data.contains("CIO-Delivery-ID") && data.contains("CIO-Delivery-Token"))
        CustomerPushOpenedReq(data["CIO-Delivery-ID"], data["CIO-Delivery-Token"]);
    TestPush(data);
    // Empties only the tray. The push in m_pending goes on waiting for home.
    CancelAllPushNotification();
}

void PushNotificationManager::TestPush(const Data& data) {
    // One that comes while the learner plays has not been tapped.
    if (IgnorePush)
        return;
    AddReservedPushNotification(data);
    // Ends the wait begun for an earlier push, so that only one routine at a time waits to act on
    // m_pending.
    m_landing.stop();
    m_landing = landAtHome();
}

Routine PushNotificationManager::landAtHome() {
    co_await until(&LandingActionManager::isFreeAtHome);
    ActPushNotification();
}

void PushNotificationManager::ActPushNotification() {
    if (m_pending.isEmpty())
        return;
    // A copy, because ClearPushNotification empties m_pending before the landing reads it.
    const Data push = m_pending;
    ClearPushNotification();
    // One tap gives one landing. This comes before the check of the keys, so a push that lacks
    // "message" or "params" is used up as well.
    IgnorePush = true;
    if (!push.contains("message") || !push.contains("params"))
        return;
    PopupBaseManager::Instance().countPressFromOutside();
    land(push["message"], push["params"]);
}

// Drops the waiting push along with the tray, whereas CancelAllPushNotification leaves it waiting.
void PushNotificationManager::ClearPushNotification() {
    CancelAllPushNotification();
    m_pending.clear();
    m_landing.stop();
}

void PushNotificationManager::CancelAllPushNotification() {
    LocalNotifications::Instance().clearTray();
}

void PushNotificationManager::AfterIgnorePush(double wait, const QObject* owner) {
    after(owner, wait, Callback<>{this, [this] { IgnorePush = true; }});
}

void PushNotificationManager::CustomerPushOpenedReq(const QString& delivery, const QString& device) {
    const nlohmann::ordered_json report{{"delivery_id", delivery.toStdString()},
                                        {"event", "opened"},
                                        {"device_id", device.toStdString()},
                                        {"timestamp", WallClock::utcNow().toMSecsSinceEpoch()}};
    // The answer is ignored: whether the report arrives changes nothing in the game.
    Http::start({.url = serviceAddress("messaging/push/events"),
                 .method = HttpRequest::Method::Post,
                 .body = QByteArray::fromStdString(report.dump()),
                 .headers = {"Content-Type: application/json"}},
                {this, [] {}});
}

void PushNotificationManager::SetLearningTimeReminder(QTime timeOfDay, bool isSet) {
    using UtilPlayerPrefs::Type;
    if (isTutorial())
        return;

    // Cancelled in every case, so a new time replaces the old one, and nothing stays scheduled
    // when the reminder or push messages are off.
    CancelReservedPushNotification(ReservedPush::ReapeatPushID);
    // With push messages off a reminder that is on waits for them, and comes once they are on again.
    const bool comes = isSet && MyAccount::HasFlag(UserOptionFlag::PushMessage);
    if (comes) {
        // A time that has passed today comes first tomorrow: the schedule moves it on.
        const QDateTime today = WallClock::at(WallClock::today(), timeOfDay);
        const bool isKorean = AppConfig::Instance().UILanguageType == LanguageType::Korean;
        // At 20:00 a reminder for 21:00 has a delay of 3600 seconds, and one for 18:00 a delay of
        // -7200. With sounds off the name is empty, and schedule then looks up no sound file.
        ReservedPush::Reserve({
            .delay = std::chrono::seconds(WallClock::now().secsTo(today)),
            .repeat = std::chrono::days(1),
            .title = format("⏰{0}⏰", StringTable::GetString("learning_time_reminder")),
            .body = format(StringTable::GetString("learning_time_reminder_body"), MyAccount::NickName()),
            .soundName = !MyAccount::HasFlag(UserOptionFlag::PushMessageSound) ? ""
                         : isKorean                                            ? "give_and_take"
                                                                               : "lumora",
            .isRepeat = true,
            .timeOfDay = timeOfDay,
        });
    }
    // Turning the reminder off keeps the stored time, so LearningTime still gives the last one
    // chosen.
    if (isSet)
        StoreLearningTime(timeOfDay);
    // On means that it is really scheduled. ToRenew means that the learner wants it but push
    // messages are off, which FollowPushMessages later looks for.
    UtilPlayerPrefs::SetIntWithAccount(Type::OnLearningTimeReminder, {},
                                       !isSet  ? StudyReminder::Off
                                       : comes ? StudyReminder::On
                                               : StudyReminder::ToRenew);
}

void PushNotificationManager::FollowPushMessages() {
    using UtilPlayerPrefs::Type;
    if (isTutorial())
        return;
    const int state = UtilPlayerPrefs::GetIntWithAccount(Type::OnLearningTimeReminder);
    // A reminder that the learner turned off, or never set, is not brought back by turning push
    // messages on.
    if (state != StudyReminder::On && state != StudyReminder::ToRenew)
        return;
    // Brings the reminder in line with the option: ToRenew becomes On again at the stored time, or
    // On becomes ToRenew and leaves the schedule.
    if (MyAccount::HasFlag(UserOptionFlag::PushMessage))
        SetLearningTimeReminder(LearningTimeOrNow(), true);
    else
        PutAwayLearningTimeReminder();
}

// Kept as the time reads, "PM 06:00", as earlier versions kept it; written as on a day without a gap.
void PushNotificationManager::StoreLearningTime(QTime timeOfDay) {
    UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::LearningTime,
                                          formatDate(QDateTime(QDate(2000, 1, 1), timeOfDay, Qt::UTC), "tt hh:mm"));
}

QTime PushNotificationManager::LearningTime() {
    // "PM 06:00" reads as 18:00. The C locale keeps AM and PM the same in whatever language the
    // system runs. A missing or unreadable text gives an invalid time, so callers must check it or
    // use LearningTimeOrNow.
    return QLocale::c().toTime(UtilPlayerPrefs::GetStringWithAccount(UtilPlayerPrefs::Type::LearningTime), "AP hh:mm");
}

QTime PushNotificationManager::LearningTimeOrNow() {
    const QTime timeOfDay = LearningTime();
    return timeOfDay.isValid() ? timeOfDay : WallClock::now().time();
}

void PushNotificationManager::RenewLearningTimeReminder() {
    using UtilPlayerPrefs::Type;
    // Only On changes, so a reminder that is Off stays so. The schedule is not touched here;
    // PutAwayLearningTimeReminder does both.
    if (UtilPlayerPrefs::GetIntWithAccount(Type::OnLearningTimeReminder) == StudyReminder::On)
        UtilPlayerPrefs::SetIntWithAccount(Type::OnLearningTimeReminder, {}, StudyReminder::ToRenew);
}

void PushNotificationManager::PutAwayLearningTimeReminder() {
    RenewLearningTimeReminder();
    CancelReservedPushNotification(ReservedPush::ReapeatPushID);
}

void PushNotificationManager::ReservePushNotification(const ReservedPush& push) {
    // Single and repeating pushes have an id each, so cancelling the reminder leaves a single push
    // in place.
    schedule(ReservedPush::NonReapeatPushID, push, {});
}

void PushNotificationManager::ReserveRepeatPushNotification(const ReservedPush& push) {
    schedule(ReservedPush::ReapeatPushID, push, push.repeat);
}

void PushNotificationManager::CancelReservedPushNotification(int id) {
    LocalNotifications::Instance().cancel(id);
}

// Clears the schedule and the tray, but the stored reminder state stays as it was.
void PushNotificationManager::CancelAllReservedPushNotification() {
    LocalNotifications::Instance().cancelAll();
    CancelAllPushNotification();
}
