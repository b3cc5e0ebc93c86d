/*
 * Plays the refund event against the test server, from the event's popup through its posting,
 * contact, bank, history, calendar and refund log screens. A test usually arrives in Korea in a
 * chosen week, writes further rows to the server's database, opens the event and then taps through
 * its forms. Time passes by moving the server's clock, which brings the reviewer's verdicts, the
 * end of a week and the refunds. Sign-in comes first, since the database helpers find the learner
 * by the signed-in account's GUID. The popup is often closed and opened again after such a change,
 * so that it shows what the server holds now.
 */
#include "account/signin/LoginManager.h"
#include "core/WallClock.h"
#include "engine/CredentialStore.h"
#include "engine/Device.h"
#include "events/payback/Popup_Payback.h"
#include "model/MyAccount.h"
#include "model/PaybackDetails.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Promotion.h"
#include "support/Journey.h"

#include <QDate>
#include <QQuickItem>

namespace {

using namespace ThPacket::Promotion;

// The mission numbers in the row names read as week, then kind: 11 is the first week's study days,
// 12 its posting, 22 the second week's posting and 42 the fourth's. A helper that names a row
// therefore fits one week alone: submitPosting() needs arriveInKorea(2), and openBankForm() needs
// arriveInKorea(4).
class Payback : public Journey {
protected:
    /// A learner in Korea, whom the server enrols, in the given week of the event.
    void arriveInKorea(int week) {
        // Must come before the sign-in, as the enrolment checked right after it depends on the
        // country.
        app.server.replace("country/json", R"({"status": "success", "countryCode": "KR"})");
        app.signIn();
        // A fatal assertion returns without a value, so this helper has to stay void.
        ASSERT_TRUE(MyAccount::IsPaybackJoined());
        // Moves the event's start back instead of moving the clock on. Week 1 takes off nothing;
        // week 2 takes off 7 days, so today is first day + 7; week 4 takes off 21.
        app.server.db().run("UPDATE payback_learners SET first_day = first_day - ? WHERE learner_id = ?",
                            7 * (week - 1), learner());
    }

    // Needs a signed-in learner: the lookup goes by the account's GUID and its result is
    // dereferenced, so the row has to exist.
    qint64 learner() {
        return *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    }
    // A Julian day number, which QDate::fromJulianDay() reads and studyOn() takes. Call it after
    // arriveInKorea(), which shifts the stored day.
    qint64 firstDay() {
        return *app.server.db().value<qint64>("SELECT first_day FROM payback_learners WHERE learner_id = ?", learner());
    }
    /// The contact details are with the server already, so that no form asks for them.
    void giveContact() {
        app.server.db().run("UPDATE payback_learners SET email = 'mia@example.com', phone = '010-1234-5678' "
                            "WHERE learner_id = ?",
                            learner());
    }
    // REPLACE lets a day be written again where a row for it stands already.
    void studyOn(qint64 day) { app.server.db().run("REPLACE INTO study_days VALUES (?, ?, 600, 0)", learner(), day); }

    void openEvent() {
        app.tap("bt_PaybackEvent");
        app.waitFor("Popup_Payback");
        // The popup can be on screen before its contents are. Waiting for the week's text lets the
        // tests read weeks, points and rows straight after this call.
        app.waitUntil([&] { return !app.waitForText("go_WeekInfo").isEmpty(); }, "the week");
    }

    /// From the event, whose contact details are still missing, through the agreement to the details form.
    void openDetailsForm() {
        // The agreement has to be ticked before the button to the details form takes a tap.
        app.waitFor("Popup_PaybackInputNotiInfo");
        app.tap("Popup_PaybackInputNotiInfo/tg_Agree");
        app.tap("bt_InputPolicy");
        app.waitFor("Popup_PaybackPrivacy");
    }

    /// Saves the form of details, which the learner confirms, and goes back to the form that opened it.
    void saveTheForm() {
        // Fits a completely filled form, whose confirmation has an Ok button. An incomplete one is
        // asked about with Yes and No instead, and this would find no bt_Ok.
        app.tap("bt_Save");
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
        app.waitUntilGone("Popup_PaybackPrivacy");
    }

    /// Saves the contact details filled in, and hands them in with the agreement.
    void sendTheDetails() {
        saveTheForm();
        app.tap("Popup_PaybackInputNotiInfo/bt_Submit");
        app.waitUntilGone("Popup_PaybackInputNotiInfo");
    }

    /// From the event, through the agreement of the posting that goes with the refund account, to the form that asks
    /// for the bank.
    void openBankForm() {
        // The contact details must be with the server by now, through giveContact() or
        // sendTheDetails(); otherwise the form that asks for them lies over the event in the
        // fourth week.
        app.tap("Popup_Payback/MissionItem_42/bt_Submit");
        app.waitFor("Popup_PaybackInputURL");
        app.tap("Popup_PaybackInputURL/tg_Agree");
        app.tap("bt_InputPrivacy");
        app.waitFor("Popup_PaybackPrivacy");
    }

    /// Opens the week's posting form and hands in the address, checked in the browser first.
    void submitPosting(const QString& address) {
        app.tap("Popup_Payback/MissionItem_22/bt_Submit");
        app.waitFor("Popup_PaybackInputURL");
        app.type("input_URL", address);
        EXPECT_FALSE(app.canTap("Popup_PaybackInputURL/bt_Submit")) << "not before the address is checked";
        app.tap("bt_CheckURL");
        app.tap("Popup_PaybackInputURL/bt_Submit");
        app.waitUntilGone("Popup_PaybackInputURL");
    }
};

TEST_F(Payback, InTheSecondWeekAPostingIsCheckedSentAndShownAsTheServerHoldsIt) {
    arriveInKorea(2);
    const qint64 first = firstDay();
    // Day 3 is left out on purpose. The pass ticket fills that gap, so the first week's study
    // mission is approved and the calendar marks start + 3 as a pass.
    for (const int day : {0, 1, 2, 4})
        studyOn(first + day);
    // The first week's posting, already approved. The last column tells the verdicts apart: 0
    // here, 1 for the refused posting in a later test.
    app.server.db().run("INSERT INTO payback_postings VALUES (?, 12, 'https://blog.example.com/p0', 0, 1, 0)",
                        learner());
    app.screenshot("payback-home");
    openEvent();
    EXPECT_EQ(app.waitForText("go_WeekInfo"), "Now in : week 2");
    EXPECT_FALSE(app.isShown("go_LowGroup")) << "no refunds before the fourth week";
    app.screenshot("payback-event");

    submitPosting("blog.example.com/p1");
    // value(0) gives an empty string when no page was opened, so the check fails plainly instead
    // of reading past the list's end.
    EXPECT_EQ(Device::Instance().record().openedUrls.value(0), "https://blog.example.com/p1");
    app.waitUntilTextShows("Sent for review");
    EXPECT_EQ(app.server.last<PaybackPostingMissionUrlSubmitReq>().postUrl, "https://blog.example.com/p1");
    app.waitFor("Popup_Payback/MissionItem_22/go_Complete");
    EXPECT_EQ(app.waitForText("Popup_Payback/MissionItem_22/bt_Submit"), "Edit");
    app.screenshot("payback-posting-sent");

    // The reviewer takes it up, then approves it; the history and the points follow.
    app.server.advanceClock(200);
    // The history is a popup of its own, opened after the clock moved, so it shows the verdict
    // while the event beneath it was filled before.
    app.tap("bt_LastWeeklyMission");
    app.waitFor("Popup_PaybackHistory/MissionItem_22/go_Approved");
    app.waitFor("Popup_PaybackHistory/MissionItem_32/go_NotReady");
    EXPECT_TRUE(app.isShown("Popup_PaybackHistory/MissionItem_11/go_Approved")) << "four days and a pass ticket";
    app.screenshot("payback-history");
    app.back();
    app.waitUntilGone("Popup_PaybackHistory");
    app.tap("Popup_Payback/bt_Close");
    app.waitUntilGone("Popup_Payback");
    openEvent();
    // Three missions stand approved, 11, 12 and 22, at 5,000 points each. The popup had to be
    // opened anew for the third to count.
    EXPECT_EQ(app.waitForText("t_TotalPoint"), "15,000");
    EXPECT_FALSE(app.isShown("go_Fail"));

    app.tap("bt_MissionPerDay");
    app.waitFor("Popup_PaybackCalendar");
    const QDate start = QDate::fromJulianDay(first);
    // The calendar opens on today's month and names its cells by the day of the month alone. If
    // the event began on the 28th, today is the 4th or 5th of the next month, and CalendarItem_28
    // would be another day, so the first week is checked only when both ends share a month. Start
    // + 3 lies between them and needs no check of its own.
    if (start.month() == QDate::fromJulianDay(first + 7).month()) {
        EXPECT_TRUE(app.isShown(QString("CalendarItem_%1/sp_Completed").arg(start.day())));
        EXPECT_TRUE(app.isShown(QString("CalendarItem_%1/sp_Pass").arg(start.addDays(3).day())));
    }
    EXPECT_TRUE(app.isShown(QString("CalendarItem_%1/sp_Today").arg(QDate::fromJulianDay(first + 7).day())));
    EXPECT_EQ(app.waitForText("Popup_PaybackCalendar/MissionItem_Daily/t_Gauge"), "0 / 10");
    EXPECT_FALSE(app.canTap("bt_NextMonth"));
    app.screenshot("payback-calendar");
}

TEST_F(Payback, ARefusedPostingShowsTheReviewersFeedbackAndCanBeMended) {
    arriveInKorea(2);
    // Set before the posting is handed in, so that the reviewer turns this one down where it would
    // otherwise approve it.
    app.server.db().run("UPDATE payback_learners SET refuses_next = 1 WHERE learner_id = ?", learner());
    openEvent();
    submitPosting("https://blog.example.com/p1");
    app.tap("Popup_Payback/bt_Close");
    app.waitUntilGone("Popup_Payback");
    // Long enough for the reviewer to take the posting up and judge it. The event is closed
    // meanwhile, and opening it again brings the verdict and its feedback button.
    app.server.advanceClock(200);

    openEvent();
    app.tap("Popup_Payback/MissionItem_22/bt_Feedback");
    app.waitFor("Popup_PaybackFeedback");
    EXPECT_EQ(app.waitForText("t_Message"), "Please add the sentences you studied today and what you made of them.");
    app.screenshot("payback-feedback");
    app.tap("Popup_PaybackFeedback/bt_Confirm");
    app.waitUntilGone("Popup_PaybackFeedback");

    app.tap("Popup_Payback/MissionItem_22/bt_Submit");
    app.waitFor("Popup_PaybackInputURL");
    EXPECT_EQ(app.waitForText("input_URL"), "https://blog.example.com/p1") << "the address handed in before";
    app.type("input_URL", "https://blog.example.com/p1-more");
    app.tap("bt_CheckURL");
    app.tap("Popup_PaybackInputURL/bt_Submit");
    app.waitUntilGone("Popup_PaybackInputURL");
    // Once mended, the posting counts as sent again and can still be changed until the reviewer
    // takes it up, when the button reads "Under review".
    EXPECT_EQ(app.waitForText("Popup_Payback/MissionItem_22/bt_Submit"), "Edit");
}

TEST_F(Payback, APostingSentAfterItsWeekEndedIsTurnedAwayAndTheFormSaysSo) {
    arriveInKorea(2);
    openEvent();
    app.tap("Popup_Payback/MissionItem_22/bt_Submit");
    app.waitFor("Popup_PaybackInputURL");
    app.type("input_URL", "blog.example.com/late");
    app.tap("bt_CheckURL");
    // A whole week lands in the third week, whichever day of the second it starts from. The
    // address was checked before, so the button can still be tapped and it is the server that
    // turns the posting away.
    app.server.advanceClock(7 * 24 * 3600.0); // the week ends while the form is open
    app.tap("Popup_PaybackInputURL/bt_Submit");

    app.waitUntilTextShows("This week is over, so the post can no longer be sent");
    EXPECT_TRUE(app.isShown("Popup_PaybackInputURL")) << "nothing was sent for review";
    EXPECT_FALSE(app.canTap("Popup_PaybackInputURL/bt_Submit"));
    // Days and hours left, "00" and "00", read one after the other.
    EXPECT_EQ(app.waitForText("t_Days") + app.waitForText("t_Hours"), "0000");
    EXPECT_FALSE(app.isShown("Popup_Payback/MissionItem_22/go_ButtonGroup")) << "the row shows the week as missed";
    EXPECT_FALSE(app.server.db().exists("SELECT 1 FROM payback_postings WHERE learner_id = ?", learner()));
    app.screenshot("payback-posting-too-late");
}

TEST_F(Payback, ARefusedPostingSentAgainUnchangedAfterItsWeekEndedIsTurnedAwayAndTheFormSaysSo) {
    arriveInKorea(2);
    // Mission 22 refused, as the final 1 says. The form then opens with this address filled in,
    // and the test leaves it as it is: an address equal to the stored one has to meet the same end
    // of the week as a new one.
    app.server.db().run("INSERT INTO payback_postings VALUES (?, 22, 'https://blog.example.com/p1', 0, 1, 1)",
                        learner());
    openEvent();
    app.waitFor("Popup_Payback/MissionItem_22/bt_Feedback");
    app.tap("Popup_Payback/MissionItem_22/bt_Submit");
    app.waitFor("Popup_PaybackInputURL");
    EXPECT_EQ(app.waitForText("input_URL"), "https://blog.example.com/p1");
    // Even an unchanged address is checked in the browser before it is sent.
    app.tap("bt_CheckURL");
    app.server.advanceClock(7 * 24 * 3600.0); // the week ends while the form is open
    app.tap("Popup_PaybackInputURL/bt_Submit");

    app.waitUntilTextShows("This week is over, so the post can no longer be sent");
    EXPECT_TRUE(app.isShown("Popup_PaybackInputURL")) << "the refused post was not sent for review again";
    EXPECT_FALSE(app.isShown("Popup_Payback/MissionItem_22/go_ButtonGroup")) << "the row shows the week as missed";
}

TEST_F(Payback, AMendedAddressSentOnceThePostingIsUnderReviewIsTurnedAwayAndTheFormStaysOpen) {
    arriveInKorea(2);
    openEvent();
    submitPosting("blog.example.com/p1");
    app.waitFor("Popup_Payback/MissionItem_22/go_Complete");

    app.tap("Popup_Payback/MissionItem_22/bt_Submit");
    app.waitFor("Popup_PaybackInputURL");
    const auto shown = [&] { return app.waitForText("t_Days") + " " + app.waitForText("t_Hours"); };
    const QString opened = shown();
    app.type("input_URL", "blog.example.com/p1-more");
    app.tap("bt_CheckURL");
    // Moves the phone's clock and not the server's. A running countdown would show three hours
    // less after the step, which leaves time for a tick each second.
    WallClock::advance(3 * 3600);
    app.step(1.5);
    EXPECT_EQ(shown(), opened) << "the time left is not counted down";
    // 70 seconds bring the posting under review but not yet to its verdict, for which the other
    // tests allow 200.
    app.server.advanceClock(70); // the reviewer takes the first address up while the form is open
    app.tap("Popup_PaybackInputURL/bt_Submit");

    app.waitUntilTextShows(
        "The post wasn't taken, as the mission has changed. Close this form to see where it stands.");
    EXPECT_TRUE(app.isShown("Popup_PaybackInputURL"));
    // The turned-away request also refreshes the row behind the form, while the server keeps the
    // first address, as checked next.
    EXPECT_EQ(app.waitForText("Popup_Payback/MissionItem_22/bt_Submit"), "Under review");
    EXPECT_EQ(app.server.db().value<QString>("SELECT url FROM payback_postings WHERE learner_id = ? AND mission = 22",
                                             learner()),
              "https://blog.example.com/p1");
    app.screenshot("payback-posting-turned-away");
}

TEST_F(Payback, FromTheFourthWeekTheDetailsAreAskedForAndTheRefundLogShowsTheRefunds) {
    arriveInKorea(4);
    openEvent();
    app.waitFor("Popup_PaybackInputNotiInfo"); // the contact details are missing
    EXPECT_FALSE(app.canTap("bt_InputPolicy"));
    openDetailsForm();
    EXPECT_FALSE(app.isShown("input_BankAccountNumber"));
    app.type("input_Email", "mia@example.com");
    app.type("input_PhoneNumber", "010-1234-5678");
    app.screenshot("payback-details");
    sendTheDetails();
    const auto sent = app.server.last<PaybackSubmitPrivacyInfoReq>();
    EXPECT_EQ(sent.email, "mia@example.com");
    EXPECT_EQ(sent.phoneNumber, "010-1234-5678");
    // The details are kept on the phone as well as sent. The bank's form relies on that: it shows
    // no email field, yet its request below carries the email.
    EXPECT_EQ(PaybackDetails::load().phone, "010-1234-5678");

    // The refund account goes with the week's posting; its form asks for the bank alone.
    openBankForm();
    EXPECT_FALSE(app.isShown("input_Email"));
    app.tap("bt_SelectBank");
    app.tapText("Hana Bank");
    app.type("input_BankAccountNumber", "123-456-789");
    app.type("input_BankAccountName", "Mia Kim");
    app.screenshot("payback-bank");
    saveTheForm();
    app.type("input_URL", "blog.example.com/week4");
    app.tap("bt_CheckURL");
    app.tap("Popup_PaybackInputURL/bt_Submit");
    app.waitUntilGone("Popup_PaybackInputURL");
    // Contact and bank details go out in the same kind of request, so this is a later one than the
    // request read above, now with the account filled in.
    const auto account = app.server.last<PaybackSubmitPrivacyInfoReq>();
    EXPECT_EQ(account.bankName, "Hana Bank");
    EXPECT_EQ(account.email, "mia@example.com") << "the bank's form kept the contact details";
    EXPECT_EQ(PaybackDetails::load().email, "mia@example.com");

    // A week later the points of the approved posting are refunded.
    app.tap("Popup_Payback/bt_Close");
    app.waitUntilGone("Popup_Payback");
    // One jump does two things: the reviewer has time to approve the posting, and the fourth week
    // ends, which is when its points are refunded. The total of 5,000 with 0 remaining says that
    // all of it was paid out.
    app.server.advanceClock(7 * 24 * 3600.0);
    openEvent();
    app.tap("bt_WithdrawalInfo");
    app.waitFor("Popup_PaybackLog");
    EXPECT_EQ(app.waitForText("t_TotalPoint"), "5,000");
    EXPECT_EQ(app.waitForText("t_RemainPoint"), "0");
    EXPECT_EQ(app.waitForText("t_BankInfo"), "Bank : Hana Bank");
    EXPECT_EQ(app.waitForText("PaybackLogItem/t_Amount"), "5,000");
    app.screenshot("payback-refund-log");

    // Signing out forgets the details.
    LoginManager::Instance().Logout(false, Callback<>::permanent(&LoadLevelController::LoadLevelStart));
    // The stored details may go a little after the call to sign out, hence the wait instead of a
    // plain check.
    app.waitUntil([] { return !CredentialStore::contains("PaybackDetails"); }, "the details to be forgotten");
}

TEST_F(Payback, ATesterMovingTheEventAWeekOnSeesTheWeeksPointsRefunded) {
    arriveInKorea(4);
    giveContact();
    openEvent();
    openBankForm();
    app.tap("bt_SelectBank");
    app.tapText("Hana Bank");
    app.type("input_BankAccountNumber", "123-456-789");
    app.type("input_BankAccountName", "Mia Kim");
    saveTheForm();
    app.type("input_URL", "blog.example.com/week4");
    app.tap("bt_CheckURL");
    app.tap("Popup_PaybackInputURL/bt_Submit");
    app.waitUntilGone("Popup_PaybackInputURL");
    app.tap("Popup_Payback/bt_Close");
    app.waitUntilGone("Popup_Payback");
    // Far less than a week, so the points are approved but the fourth week still runs. The refund
    // seen below can then come only from the tester's move.
    app.server.advanceClock(200); // the reviewer approves it
    openEvent();
    EXPECT_EQ(app.waitForText("t_TotalPoint"), "5,000");
    app.tap("Popup_Payback/bt_Close");
    app.waitUntilGone("Popup_Payback");

    // The tester holds the card tier and moves the event on to its fifth week, the same day.
    app.longPress("bt_Tier", 1.2);
    app.waitFor("Popup_Cheat");
    // Moves the event on by one week while the server's clock stays where it is: week 4 becomes
    // week 5.
    app.tap("Refund week/bt_Button0");
    app.waitUntilTextShows("Done.");
    app.back();
    app.waitUntilGone("Popup_Cheat");
    openEvent();
    EXPECT_EQ(app.waitForText("go_WeekInfo"), "Now in : week 5");
    app.tap("bt_WithdrawalInfo");
    app.waitFor("Popup_PaybackLog");
    EXPECT_EQ(app.waitForText("t_RemainPoint"), "0") << "the fourth week has ended";
    EXPECT_EQ(app.waitForText("PaybackLogItem/t_Amount"), "5,000");
    app.screenshot("payback-refund-log-next-week");
}

/// The server keeps each detail to a hundred characters and refuses a longer one, which would close the game: the
/// form takes no more.
TEST_F(Payback, TheDetailsTakeNoMoreCharactersThanTheServerKeeps) {
    constexpr int Longest = 100;
    arriveInKorea(4);
    openEvent();
    openDetailsForm();
    // 100 letters and the 12 characters of "@example.com" make 112. The form keeps the first 100,
    // so the text expected is all m's.
    const QString email = QString("m").repeated(Longest) + "@example.com";
    app.type("input_Email", email);
    app.type("input_PhoneNumber", "010-1234-5678");
    EXPECT_EQ(app.waitForText("input_Email"), email.left(Longest));
    sendTheDetails();
    // Leaves time for a refusal to bring up its message box. Without the wait, its absence would
    // prove nothing.
    app.step(1);
    EXPECT_EQ(app.server.last<PaybackSubmitPrivacyInfoReq>().email, email.left(Longest));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the server took the details";

    openBankForm();
    for (const char* field : {"input_BankAccountNumber", "input_BankAccountName"}) {
        // Five characters too many, so a field without the limit would hold 105.
        app.type(field, QString("1").repeated(Longest + 5));
        EXPECT_EQ(app.waitForText(field).size(), Longest) << field;
    }
}

TEST_F(Payback, TheBannerTopsThePopupWhichStaysShownWhenItIsOpenedAgain) {
    arriveInKorea(1);
    openEvent();
    app.waitUntil([this] { return app.waitFor("tt_Image")->property("ready").toBool(); }, "the banner");
    EXPECT_TRUE(app.waitFor("tt_Image")->property("url").toString().endsWith("/Events/PaybackBanner.jpg"));
    EXPECT_TRUE(app.isShown("t_TotalPoint")) << "the points stay below the banner";
    app.screenshot("payback-banner");

    // A push or a link opens the event again while it is open: it stays on screen and is filled anew.
    app.server.db().run("INSERT INTO payback_postings VALUES (?, 12, 'https://blog.example.com/p0', 0, 1, 0)",
                        learner());
    // The check that follows does not wait, so a popup that closed and came back, or was emptied
    // first, would fail it.
    Popup_Payback::Create();
    EXPECT_TRUE(app.isShown("Popup_Payback/go_WeekInfo"));
    // In the first week with nothing approved the total is "0". The posting written above while
    // the event was open changes it only if the second opening asks the server again.
    app.waitUntil([this] { return app.waitForText("t_TotalPoint") != "0"; }, "the points anew");
}

TEST_F(Payback, TheCalendarGoesBackMonthByMonthAsFarAsTheEventsStart) {
    // The start moves back 7 * 5 = 35 days, more than the longest month has, so at least one step
    // back is certain on whatever day the test runs.
    arriveInKorea(6); // five weeks in, so the event began in an earlier month
    giveContact();
    const QDate start = QDate::fromJulianDay(firstDay());
    studyOn(firstDay());
    openEvent();
    app.tap("bt_MissionPerDay");
    app.waitFor("Popup_PaybackCalendar");
    EXPECT_FALSE(app.canTap("bt_NextMonth"));

    const QDate today = WallClock::now().date();
    // Both dates are set to the first of their month, so comparing them compares months, and
    // addMonths() has no day to clip.
    QDate shown(today.year(), today.month(), 1);
    const QDate first(start.year(), start.month(), 1);
    ASSERT_LT(first, shown);
    // Usually one step, but it can be two: from 1 March of a common year, 35 days back is 25
    // January. Each turn waits for its month's request and for the forward button before the next
    // tap, so no step is lost.
    while (shown > first) {
        app.tap("bt_PreviousMonth");
        shown = shown.addMonths(-1);
        app.waitUntil([&] { return app.server.last<PaybackDailyMissionDetailInfoReq>().month == shown.month(); },
                      "the earlier month");
        app.waitUntil([this] { return app.canTap("bt_NextMonth"); }, "a way forward");
    }
    app.waitUntil([&] { return app.isShown(QString("CalendarItem_%1/sp_Completed").arg(start.day())); },
                  "the first day's study");
    EXPECT_FALSE(app.canTap("bt_PreviousMonth")) << "nothing lies before the event's start";
    app.screenshot("payback-calendar-start");
    app.tap("bt_NextMonth");
    app.waitUntil(
        [&] { return app.server.last<PaybackDailyMissionDetailInfoReq>().month == shown.addMonths(1).month(); },
        "the month after");
    app.waitUntil([this] { return app.canTap("bt_PreviousMonth"); }, "the way back");
}

// A month whose first try failed goes again a few seconds later; the learner has turned to a year before meanwhile,
// and the month that comes late does not take the calendar back.
TEST_F(Payback, AMonthAnsweredAfterALaterMoveLeavesTheCalendarWhereTheLearnerTurnedIt) {
    arriveInKorea(6);
    giveContact();
    openEvent();
    app.tap("bt_MissionPerDay");
    app.waitFor("Popup_PaybackCalendar");
    const QDate today = WallClock::now().date();
    const auto shown = [this] { return app.waitForText("t_Year") + " " + app.waitForText("t_Month"); };
    const auto monthOf = [](const QDate& day) { return QString("%1 / %2").arg(day.year()).arg(day.month()); };
    ASSERT_EQ(shown(), monthOf(today));

    const int asked = app.server.count("PaybackDailyMissionDetailInfoReq");
    // Refuses one request, the one for the previous month. Its repeat a few seconds later is
    // answered.
    app.server.inject("PaybackDailyMissionDetailInfoReq", {.refuses = true});
    app.tap("bt_PreviousMonth");
    // Waiting must be over too, or the tap on the previous year would not get through.
    app.waitUntil([&] { return app.server.count("PaybackDailyMissionDetailInfoReq") == asked + 1 && !app.isWaiting(); },
                  "the month refused once");
    // The calendar moves when a month is answered, so this still counts from today's month. In May
    // 2026, April 2026 is refused, and a year back gives May 2025, not April 2025.
    app.tap("bt_PreviousYear");
    app.waitUntil([&] { return shown() == monthOf(today.addYears(-1)); }, "the year before");
    // The three requests are the refused month, the year before, and the refused month once more.
    // Its late answer, April 2026 in that example, must not replace May 2025.
    app.waitUntil([&] { return app.server.count("PaybackDailyMissionDetailInfoReq") == asked + 3; },
                  "the month sent again", 15);
    app.step(1);
    EXPECT_EQ(shown(), monthOf(today.addYears(-1))) << "the month asked for first came last";
    app.tap("bt_NextYear");
    // A late answer could also have moved the calendar's position without showing it. A year
    // forward from May 2025 gives May 2026 only if the position stayed put as well.
    app.waitUntil([&] { return shown() == monthOf(today); }, "the way back from where the learner turned");
}

TEST_F(Payback, IncompleteDetailsAreAskedAboutAndAnswerNoKeepsTheFormOpen) {
    arriveInKorea(4);
    openEvent();
    openDetailsForm();
    app.type("input_Email", "mia@example.com"); // and no phone number

    app.tap("bt_Save");
    app.waitFor("Popup_UGUI_MessageBox");
    app.screenshot("payback-details-incomplete");
    app.tap("Popup_UGUI_MessageBox/bt_No");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_TRUE(app.canTap("input_PhoneNumber")) << "No goes back to the form";

    app.tap("bt_Save");
    // Yes closes the form with the phone number still missing. The form that opened it is back on
    // screen, but its submit button stays locked.
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntilGone("Popup_PaybackPrivacy");
    EXPECT_FALSE(app.canTap("Popup_PaybackInputNotiInfo/bt_Submit")) << "incomplete details cannot be sent";
}

TEST_F(Payback, TheHistoryScrollsToTheLatestMissionThatWaitsOnTheLearner) {
    arriveInKorea(6);
    giveContact();
    openEvent();
    app.tap("bt_LastWeeklyMission");
    app.waitFor("Popup_PaybackHistory");
    QQuickItem* list = app.waitFor("sv_Scroll");
    const auto inView = [&] {
        const QQuickItem* item = app.find("Popup_PaybackHistory/MissionItem_62");
        // The row may not have been made yet; false keeps the wait going.
        if (!item)
            return false;
        const qreal top = item->mapToItem(list, QPointF()).y();
        // A contentY above 0 means that the list has really scrolled, so a row that fitted from
        // the start does not pass. The row must then lie wholly within the list, with one pixel
        // allowed for rounding.
        return list->property("contentY").toReal() > 0 && top >= 0 && top + item->height() <= list->height() + 1;
    };
    app.waitUntil(inView, "the sixth week's posting in view");
    app.screenshot("payback-history-latest");
}

TEST_F(Payback, TheEventsScreensSpeakKoreanAndJapanese) {
    // The fourth week brings up the contact form as well as the posting that asks for a bank.
    // Nothing is saved on the way, so the second language meets the same forms after its relaunch,
    // whatever the first left open.
    arriveInKorea(4);
    for (const auto& [language, name] : {std::pair{LanguageType::Korean, "ko"}, {LanguageType::Japanese, "ja"}}) {
        app.relaunchIn(language);
        openEvent();
        app.waitFor("Popup_PaybackInputNotiInfo");
        app.screenshot(QString("payback-contact-") + name);
        app.back();
        app.waitUntilGone("Popup_PaybackInputNotiInfo");
        app.screenshot(QString("payback-event-") + name);
        app.tap("Popup_Payback/MissionItem_42/bt_Submit");
        app.waitFor("Popup_PaybackInputURL");
        app.tap("Popup_PaybackInputURL/tg_Agree");
        app.screenshot(QString("payback-posting-") + name);
        app.tap("bt_InputPrivacy");
        app.tap("bt_SelectBank");
        app.screenshot(QString("payback-bank-") + name);
    }
}

TEST_F(Payback, OutsideKoreaTheEventStaysHiddenUntilATesterJoinsIt) {
    // With the country left as the test server gives it, the learner is not enrolled: the event
    // has no button, and creating its popup returns null without a request to the server.
    app.signIn();
    EXPECT_FALSE(app.isShown("bt_PaybackEvent"));
    EXPECT_EQ(Popup_Payback::Create(), nullptr);
    EXPECT_EQ(app.server.count("PaybackProgressInfoReq"), 0);

    app.longPress("bt_Tier", 1.2);
    app.waitFor("Popup_Cheat");
    app.tap("Refund event/bt_Button0");
    app.waitFor("bt_PaybackEvent");
    EXPECT_TRUE(MyAccount::IsPaybackJoined());
    openEvent();
    // Joining starts the event today, so it opens in its first week.
    EXPECT_EQ(app.waitForText("go_WeekInfo"), "Now in : week 1");
}

} // namespace
