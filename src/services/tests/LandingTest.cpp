#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/LocalNotifications.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/TutorialController.h"
#include "services/links/DynamicLinksManager.h"
#include "services/links/LandingPorts.h"
#include "services/links/PushNotificationManager.h"
#include "services/tests/ServicesTest.h"
#include "tables/ContentsTable.h"

#include <QScopeGuard>

namespace {

using Message = ServiceRequests::Message;

// Holds a reference to the fixture's list, so that calls to different ports are noted in the order
// they came. A test sets `busy` to make landings wait.
struct Home : HomeLanding {
    explicit Home(QStringList& seen) : seen(seen) {}
    void reload() override { seen << "reload"; }
    void selectTab(Tab tab) override { seen << QString("tab %1").arg(int(tab)); }
    void pressStudy() override { seen << "study"; }
    // The room id arrives as bytes and is noted in hex, so "0a" in a push shows up as "friend 0a".
    void openFriendRoom(const QByteArray& room) override { seen << "friend " + room.toHex(); }
    bool isBusy() const override { return busy; }
    QStringList& seen;
    bool busy = false;
};

struct Social : SocialLanding {
    explicit Social(QStringList& seen) : seen(seen) {}
    void openBoard(int tab, const Message&) override { seen << QString("board %1").arg(tab); }
    void openMailBox(int tab) override { seen << QString("mail %1").arg(tab); }
    void openMyProfile(ProfileTab tab) override { seen << QString("me %1").arg(int(tab)); }
    void openReportCard(DatePeriodType period, const Message&) override { seen << enumName(period); }
    QStringList& seen;
};

struct Events : EventLanding {
    explicit Events(QStringList& seen) : seen(seen) {}
    // The code is noted as it was handed over, which shows whether the link's escapes were
    // decoded.
    void openCoupon(const QString& code) override { seen << "coupon " + code; }
    QStringList& seen;
};

class Landing : public ServicesTest {
protected:
    Landing() {
        plugs.add<Home>(seen);
        plugs.add<Social>(seen);
        plugs.add<Events>(seen);
        // EverydayLife is the course that the base fixture has open; TravelWords is the other one,
        // to which a landing first has to switch.
        for (const auto type : {ContentsType::EverydayLife, ContentsType::TravelWords}) {
            CourseInfo course;
            course.contentsType = type;
            ContentsTable::AddContentsInfo(course);
        }
        enter("Building");
        // Home counts as ready from here on. A test that needs the wait raises the flag itself.
        HomeFlags::Instance().s_WaitForNextInit = false;
    }

    // The scene is added before it is loaded by its name, and the step gives the engine time to
    // carry the load out.
    void enter(const QString& scene) {
        Engine::scenes().add<Scene>(scene);
        Engine::scenes().LoadScene(scene);
        step(0.1);
    }

    // The exchange empties the list, so each call returns only what has happened since the one
    // before.
    QString landed() {
        step(0.1);
        return std::exchange(seen, {}).join(", ");
    }

    QStringList seen;
    DynamicLinksManager& links = DynamicLinksManager::Instance();
    PushNotificationManager& push = PushNotificationManager::Instance();
};

TEST_F(Landing, LinksLeadWhereTheirQuerySays) {
    // The cases run in this order against one manager, and some depend on the case before. The
    // same mailbox link twice in a row is followed once, while a repeated coupon link is followed
    // both times. A mailbox tab out of range, such as 7, falls back to 0, but one that is not a
    // number opens nothing. With "dest", an empty tab means 0 and a missing one opens nothing.
    const std::pair<QString, QString> cases[] = {
        {"lumora://english/playapp-jp?message=mailbox&tab=2", "mail 2"},
        {"lumora://korean/playapp?message=mailbox&tab=1", ""},
        {"message=mailbox", "mail 0"},
        {"message=mailbox", ""},
        {"message=mailbox&tab=7", "mail 0"},
        {"message=mailbox&tab=x&log=never", ""},
        {"message=board&log=share", "board 0"},
        {"message=board&tab=5", ""},
        {"message=coupon&couponcode=A%20B", "coupon A%20B"},
        {"message=coupon&couponcode=A%20B", "coupon A%20B"},
        {"message=room&contentstype=EverydayLife&roomtype=Classroom", "study"},
        {"message=room&contentstype=77&roomtype=Classroom", ""},
        {"message=card&contentstype=EverydayLife&index=12", ""},
        {"message=guestbook&type=MyInfo", "me 1"},
        {"message=lmslog&type=Weekly", "Weekly"},
        {"message=friends", "tab 1"},
        {"dest=board&tab=3", "board 3"},
        {"dest=board&tab=", "board 0"},
        {"dest=board", ""},
    };
    for (const auto& [link, expected] : cases) {
        links.OnLink(link);
        EXPECT_EQ(landed(), expected) << link.toStdString();
    }
    // The word in "log" becomes an event when its link leads somewhere. "never" stood in the link
    // with the unreadable tab, so it is absent.
    EXPECT_EQ(logged("product"), QVariantList{"[DLink] share"});
}

TEST_F(Landing, ALinkToAnotherCourseWaitsForHomeTwiceAndIsTheOnlyOneOfItsStay) {
    HomeFlags::Instance().s_WaitForNextInit = true;
    links.OnDynamicLink("message=room&contentstype=TravelWords&roomtype=Classroom");
    // Ignored, since a link has already been taken since the app was last opened; the loop below
    // never sees "tab 1".
    links.OnDynamicLink("message=friends");
    // Traced: with the flag up nothing happens; once it is lowered the course is entered and home
    // reloads; once it is lowered again the classroom opens. The test lowers the flag where home's
    // own start would.
    for (const char* expected : {"", "reload", "study"}) {
        EXPECT_EQ(landed(), expected);
        HomeFlags::Instance().s_WaitForNextInit = false;
    }
    EXPECT_EQ(requests.asked, QStringList{"TravelWords"});

    // Leaving the app and coming back begins a new stay, in which a link counts again.
    Engine::instance().setPaused(true);
    Engine::instance().setPaused(false);
    links.OnDynamicLink("message=friends");
    EXPECT_EQ(landed(), "tab 1");
}

TEST_F(Landing, OnlyAnotherLearnersCodeIsSubmittedAndOnlyInTheFirstWeek) {
    // "MINE" is the learner's own invite code from the fixture, so it is not sent to the server.
    links.OnLink("message=recommend&recomendedcode=MINE");
    // One minute short of seven days, so EARLY is still in time. The 60 seconds added below make
    // it seven days exactly, which is already too late for LATE.
    WallClock::advance(7 * 86400 - 60);
    // The code alone is enough; the link needs no "message" to be recognised.
    links.OnLink("recomendedcode=EARLY");
    step(0.1);
    WallClock::advance(60);
    links.OnLink("message=recommend&recomendedcode=LATE");
    step(0.1);
    EXPECT_EQ(requests.asked, QStringList{"EARLY"});
}

TEST_F(Landing, PushesLeadWhereTheirDataSays) {
    // A numeric index goes before the tab's name: "Notice" alone is tab 2, but with index 1 it is
    // tab 1. Parameters that are not JSON stop MyInfo but not Chatting, which does without them.
    const std::array<QString, 3> cases[] = {
        {"MailBox", "{}", ""},
        {"MailBox", R"({"tab": "Notice"})", "mail 2"},
        {"MailBox", R"({"index": 1, "tab": "Notice"})", "mail 1"},
        {"Board", R"({"type": "MyPost"})", "board 3"},
        {"Turn", R"({"type": "Nonsense", "roomGUID": "0a"})", ""},
        {"Turn", R"({"type": "EverydayLife", "roomGUID": "0a"})", "friend 0a"},
        {"MyInfo", "not JSON", ""},
        {"Chatting", "not JSON", "me 2"},
        {"Web", "https://example.org/", ""},
        {"Web", "smb://example.org/", ""},
    };
    for (const auto& [message, params, expected] : cases) {
        // Each handled push sets this again, even one that leads nowhere, so it has to be lowered
        // before every case or the push would be ignored.
        push.IgnorePush = false;
        push.OnMessageReceived({{"message", message}, {"params", params}});
        EXPECT_EQ(landed(), expected) << message.toStdString() << params.toStdString();
        EXPECT_TRUE(push.IgnorePush);
    }
    // Web pages go through the device and not through a port, hence the empty texts above. The smb
    // address is refused.
    EXPECT_EQ(Device::Instance().record().openedUrls, QStringList{"https://example.org/"});
}

// A friend room is of one course, which need not be the one that the learner has open.
TEST_F(Landing, ATurnPushLandsInTheCourseOfItsRoom) {
    push.OnMessageReceived({{"message", "Turn"}, {"params", R"({"type": "TravelWords", "roomGUID": "0a"})"}});
    // The learner is in EverydayLife, so the room has to wait until TravelWords is entered and
    // home has come back.
    EXPECT_EQ(landed(), "reload");
    HomeFlags::Instance().s_WaitForNextInit = false;
    EXPECT_EQ(landed(), "friend 0a");
    EXPECT_EQ(requests.asked, QStringList{"TravelWords"});
}

TEST_F(Landing, APushCountsOnlyJustAfterAReturnAndWaitsForHome) {
    const PushNotificationManager::Data friends{{"message", "Friends"}, {"params", ""}};
    // A push counts for about ten seconds after the return: at 10.5 it is dropped, at 9.5 it still
    // lands.
    for (const auto& [delay, expected] : {std::pair{10.5, ""}, std::pair{9.5, "tab 1"}}) {
        Engine::instance().setPaused(true);
        Engine::instance().setPaused(false);
        step(delay);
        push.OnMessageReceived(friends);
        EXPECT_EQ(landed(), expected);
    }
    // With the 9.5 seconds and the 0.1 inside landed(), this makes 10.6 since the return, so the
    // pushes below no longer profit from it.
    step(1);
    for (const char* scene : {"Learning", "Start"}) {
        // Lets the push in without a recent return. It is accepted in a scene other than home,
        // kept there however long that takes, and lands when "Building" is entered.
        push.IgnorePush = false;
        enter(scene);
        push.OnMessageReceived(friends);
        step(20); // long past the moments after the return
        EXPECT_EQ(landed(), "") << scene;
        enter("Building");
        EXPECT_EQ(landed(), "tab 1") << scene;
    }
}

// Links and pushes alike wait while something runs over home, such as an exam, and then land.
TEST_F(Landing, WhatComesWhileHomeIsBusyWaitsUntilItIsFree) {
    // The cast holds because the fixture plugged in its own Home for this port.
    auto& home = static_cast<Home&>(HomeLanding::get());
    home.busy = true;
    links.OnLink("message=mailbox&tab=1");
    EXPECT_EQ(landed(), "");
    push.IgnorePush = false;
    push.OnMessageReceived({{"message", "MyInfo"}, {"params", "{}"}});
    EXPECT_EQ(landed(), "");
    home.busy = false;
    // Both are kept and land in the order in which they came. MyInfo without a type opens tab 0.
    EXPECT_EQ(landed(), "mail 1, me 0");
}

/// The study reminder comes on four days in a row from `first`, each at the time of day in the device's zone that
/// `timeOn` gives for that day, and shows as it comes.
void expectFourDaysOfReminders(QDate first, const std::function<QTime(QDate)>& timeOn) {
    auto& notifications = LocalNotifications::Instance();
    // The tray has to start empty, since the check below expects exactly one more notification
    // each day.
    notifications.clearTray();
    for (int day = 0; day < 4; ++day) {
        // Read anew each day, because showing the reminder moves it on to its next time.
        const QDateTime next = notifications.scheduled().value(ReservedPush::ReapeatPushID).time;
        ASSERT_TRUE(next.isValid()) << "on day " << day;
        const QDateTime local = WallClock::toLocal(next);
        EXPECT_EQ(local.date(), first.addDays(day));
        EXPECT_EQ(local.time().toString().toStdString(), timeOn(local.date()).toString().toStdString())
            << "on day " << day;
        // The clock is set to the very second of the reminder, which already counts as due.
        WallClock::set(next);
        notifications.showDue();
        ASSERT_EQ(notifications.tray().size(), day + 1);
    }
}

TEST_F(ServicesTest, TheReminderComesEveryDayEvenAfterARestart) {
    const QDateTime evening(QDate(2026, 3, 1), QTime(18, 5), Qt::UTC);
    WallClock::setTimeZone(QTimeZone::utc());
    WallClock::set(evening);
    // It is 18:05, so today's 18:00 is past and the first reminder comes tomorrow.
    PushNotificationManager::Instance().SetLearningTimeReminder({18, 0}, true);
    EXPECT_EQ(UtilPlayerPrefs::GetStringWithAccount(UtilPlayerPrefs::Type::LearningTime), "PM 06:00");
    EXPECT_EQ(PushNotificationManager::LearningTime(), QTime(18, 0));
    // While the tutorial plays, a change of the reminder is ignored, so the call below does not
    // switch it off.
    TutorialController::Instance().playTutorial = true;
    PushNotificationManager::Instance().SetLearningTimeReminder({18, 0}, false);

    restartEngine();
    WallClock::set(evening);
    auto& notifications = LocalNotifications::Instance();
    // The minutes add up from 18:05: after 23 hours 54 minutes it is 17:59 and nothing has come, a
    // minute later it is 18:00 and one has. At 18:01 the same one must not come again, and a day
    // later there are two.
    for (const auto& [minutes, shown] : {std::pair{23 * 60 + 54, 0}, {1, 1}, {1, 1}, {24 * 60, 2}}) {
        WallClock::advance(minutes * 60);
        notifications.showDue();
        ASSERT_EQ(notifications.tray().size(), shown);
    }
    // The text addresses the learner by the nickname from the fixture.
    EXPECT_TRUE(notifications.tray().last().body.contains("Mia"));

    PushNotificationManager::Instance().SetLearningTimeReminder({18, 0}, false);
    EXPECT_TRUE(notifications.scheduled().isEmpty());
}

TEST_F(ServicesTest, TheReminderComesOnlyWhilePushMessagesAreOnAndSoundsOnlyWithTheirSound) {
    using UtilPlayerPrefs::Type;
    WallClock::setTimeZone(QTimeZone::utc());
    WallClock::set(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
    auto& pushes = PushNotificationManager::Instance();
    // A reference to the live list, so every check below sees the schedule as it is at that
    // moment.
    const auto& scheduled = LocalNotifications::Instance().scheduled();

    pushes.SetLearningTimeReminder({18, 0}, true);
    MyAccount::SetUserOptionFlag(UserOptionFlag::PushMessage, false);
    TutorialController::Instance().playTutorial = true;
    pushes.FollowPushMessages();
    EXPECT_TRUE(scheduled.contains(ReservedPush::ReapeatPushID)) << "the tutorial leaves it alone";
    TutorialController::Instance().playTutorial = false;
    pushes.FollowPushMessages();
    EXPECT_TRUE(scheduled.isEmpty());
    pushes.SetLearningTimeReminder({19, 0}, true); // saved while push messages are off
    EXPECT_TRUE(scheduled.isEmpty());
    EXPECT_NE(UtilPlayerPrefs::GetIntWithAccount(Type::OnLearningTimeReminder), StudyReminder::Off); // still shown on

    MyAccount::SetUserOptionFlag(UserOptionFlag::PushMessage, true);
    // The reminder returns at 19:00, the time saved while push messages were off, and not at the
    // earlier 18:00.
    pushes.FollowPushMessages();
    ASSERT_TRUE(scheduled.contains(ReservedPush::ReapeatPushID));
    EXPECT_EQ(WallClock::toLocal(scheduled.first().time).time(), QTime(19, 0));

    // Their sound off, it comes without one.
    EXPECT_FALSE(scheduled.first().soundName.isEmpty());
    MyAccount::SetUserOptionFlag(UserOptionFlag::PushMessageSound, false);
    // The reminder already scheduled is replaced by a silent one, at the same time of day.
    pushes.FollowPushMessages();
    EXPECT_EQ(scheduled.first().soundName, "");
    EXPECT_EQ(scheduled.first().soundFile, "");
    EXPECT_EQ(WallClock::toLocal(scheduled.first().time).time(), QTime(19, 0));

    // Switched off, the reminder stays away when push messages come back.
    pushes.SetLearningTimeReminder({19, 0}, false);
    MyAccount::SetUserOptionFlag(UserOptionFlag::PushMessage, false);
    pushes.FollowPushMessages();
    MyAccount::SetUserOptionFlag(UserOptionFlag::PushMessage, true);
    pushes.FollowPushMessages();
    EXPECT_TRUE(scheduled.isEmpty());
}

TEST_F(ServicesTest, TheReminderKeepsItsHourWhenTheClocksGoForward) {
    const QTimeZone newYork("America/New_York");
    WallClock::setTimeZone(newYork);
    // Also runs when a failed ASSERT leaves the test early, so the zone does not stay behind for
    // other tests.
    const auto backToUtc = qScopeGuard([] { WallClock::setTimeZone(QTimeZone::utc()); });
    const QDateTime evening(QDate(2027, 3, 12), QTime(18, 0), newYork); // summer time begins on the 14th
    // A minute before the hour, so the first of the four days is the 12th itself and the change on
    // the 14th falls among them.
    WallClock::set(evening.addSecs(-60));
    PushNotificationManager::Instance().SetLearningTimeReminder({18, 0}, true);
    expectFourDaysOfReminders(evening.date(), [](QDate) { return QTime(18, 0); });

    // Half past two at night is skipped on the 14th; it comes later that night, and at half past two from then on,
    // also when it is set on the 13th after half past two, or on the 14th itself.
    const QDateTime night(QDate(2027, 3, 13), QTime(2, 30), newYork);
    // Seconds after 2:30 on the 13th: 2:29 that night, 3:00 that night, and 1:30 on the 14th, just
    // before the clocks change. Only the first still meets the reminder of the 13th.
    for (const int setAfter : {-60, 1800, 23 * 3600}) {
        SCOPED_TRACE(setAfter);
        WallClock::set(night.addSecs(setAfter));
        PushNotificationManager::Instance().SetLearningTimeReminder(night.time(), true);
        // On the 14th as long after midnight as half past two.
        expectFourDaysOfReminders(setAfter < 0 ? night.date() : night.date().addDays(1),
                                  [](QDate day) { return day == QDate(2027, 3, 14) ? QTime(3, 30) : QTime(2, 30); });
    }
}

// A reminder that an earlier version kept, without its time of day, still comes at the time of day it first came at.
TEST_F(ServicesTest, AReminderKeptByAnEarlierVersionKeepsItsTimeOfDay) {
    const QTimeZone newYork("America/New_York");
    WallClock::setTimeZone(newYork);
    const auto backToUtc = qScopeGuard([] { WallClock::setTimeZone(QTimeZone::utc()); });
    const QDateTime evening(QDate(2027, 3, 12), QTime(18, 0), newYork);
    // Has to be saved before the restart, because the reminders are read from there when the
    // engine starts. Adding 86400 seconds each time would bring 19:00 from the 14th on; the hour
    // has to be worked out from the first time instead.
    Preferences::SetString("LocalNotifications",
                           QString(R"({"1000":{"title":"Study","body":"Time","sound":"lumora","time":%1,"first":%1,)"
                                   R"("repeat":86400}})")
                               .arg(evening.toSecsSinceEpoch()));
    restartEngine();
    WallClock::setTimeZone(newYork);
    // The saved first time is a minute past by now, so the next one is due on the 13th.
    WallClock::set(evening.addSecs(60));
    expectFourDaysOfReminders(evening.date().addDays(1), [](QDate) { return QTime(18, 0); });
}

} // namespace
