/*
 * Drives an eight-week study-refund event through a test server and a guest client, and checks
 * mission states, points, refunds and the personal details kept for them. The fixture fixes the
 * clock at 2 March 2026, 03:00 UTC, and joins the guest to the event. Tests then shift the event's
 * first day or the clock, and write study time straight into the database. Everything else goes
 * through protocol requests, and the answers are compared with the state expected at that moment.
 * Order matters: the first day is set before the clock moves, and a review's outcome is read only
 * after enough time has passed.
 */
#include "core/BinaryDateTime.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/Promotion.h"
#include "protocol/ProtocolUtil.h"
#include "server/accounts/Secrets.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;
using namespace ThPacket::Promotion;
using State = PaybackMissionState;

// In the indices used here the tens give the week and the last digit the kind: 22 is the second
// week's posting, 21 its study goal, 82 the eighth week's posting.
constexpr int Week2Posting = 22;

class Payback : public testing::Test {
protected:
    // Both members are built before this body runs, so the guest already exists when the clock is
    // set. The clock must be set before joining, because the tests count the event's days from
    // this date.
    Payback() {
        server.setClock(QDateTime(QDate(2026, 3, 2), QTime(3, 0), Qt::UTC));
        me.call(Etc::QACommandReq{.functionName = "PaybackJoin"});
    }

    // Finds the guest's row through the hashed device id, the form in which identities holds the
    // name. The result is dereferenced unchecked, so the guest must have been registered first.
    qint64 learner() {
        return *server.db().value<qint64>("SELECT learner_id FROM identities WHERE name = ?",
                                          Server::Secrets::hashDeviceId("device"));
    }
    // The day is a Julian day number, so adding an offset gives another day of the event. It needs
    // the payback_learners row to exist.
    qint64 firstDay() {
        return *server.db().value<qint64>("SELECT first_day FROM payback_learners WHERE learner_id = ?", learner());
    }
    /// Moves the event so that today lies that many days after its start.
    void startDaysAgo(int days) {
        // Counts from the fixture's fixed date, not from the server's clock, so call it before
        // advancing time. An offset of 7 puts today on the first day of week two, 21 on the first
        // day of week four, and 55 on the last day of week eight.
        server.db().run("UPDATE payback_learners SET first_day = ? WHERE learner_id = ?",
                        QDate(2026, 3, 2).toJulianDay() - days, learner());
    }
    // Time is stored in seconds, so the default of 10 minutes becomes 600. The values are
    // positional and must follow the column order of study_days.
    void studyOn(qint64 day, int minutes = 10) {
        server.db().run("REPLACE INTO study_days VALUES (?, ?, ?, 0)", learner(), day, minutes * 60);
    }
    // Asks the server afresh on each call, so the state reflects the clock at that moment. A
    // mission missing from the list gives None, the same value as a listed mission whose state is
    // None.
    State posting(int mission = Week2Posting) {
        const auto all = me.call(PaybackWeeklyMissionInfoReq{});
        for (const auto& info : *all.missionList) {
            if (info->missionIndex == mission)
                return info->missionState;
        }
        return State::None;
    }
    // Dereferences missionInfo without a check, so use it only where the answer is expected to
    // carry one.
    PaybackWeeklyMissionInfo submit(const QString& url, int mission = Week2Posting) {
        return *me.call(PaybackPostingMissionUrlSubmitReq{.missionIndex = mission, .postUrl = url}).missionInfo;
    }

    // The server must be declared before the client, since members are initialised in this order
    // and the guest is created against it.
    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST(PaybackJoining, LearnersOfEnglishInKoreaTakePartAndTheConsoleLetsOthersJoinAndLeave) {
    TestServer server;
    // Loads the account and extracts two bits of the flag, starting at bit 1. The lower one says
    // the event is open to the learner, the upper one that they joined: a raw 6 gives 3, a raw 2
    // gives 1. Every use is a fresh account load, so it also shows whether a load changes the
    // membership.
    const auto flagsOf = [](TestClient& client, CountryType country) {
        Login::AccountDataAck account;
        ProtocolUtil(client.call(Login::AccountDataReq{.countryType = country, .UTCDiffHour = 9}).accountData)
            .GetAccountDataAck(account);
        return (*account.userInfoExFlag >> 1) & 3;
    };
    TestClient korea(server);
    korea.call(
        Login::AuthenticationReq{.deviceID = "kr", .loginType = LoginType::Guest, .countryType = CountryType::Korea});
    EXPECT_EQ(flagsOf(korea, CountryType::Korea), 3) << "open and joined";

    TestClient japan(server);
    japan.call(
        Login::AuthenticationReq{.deviceID = "jp", .loginType = LoginType::Guest, .countryType = CountryType::Japan});
    EXPECT_EQ(flagsOf(japan, CountryType::Japan), 0);
    // An unset week number is how the answer tells that the learner is not taking part.
    EXPECT_FALSE(japan.call(PaybackProgressInfoReq{}).weekNumber.isSet());
    japan.call(Etc::QACommandReq{.functionName = "PaybackJoin"});
    EXPECT_EQ(flagsOf(japan, CountryType::Japan), 3);
    EXPECT_EQ(japan.call(PaybackProgressInfoReq{}).weekNumber, 1);

    korea.call(Etc::QACommandReq{.functionName = "PaybackLeave"});
    EXPECT_EQ(flagsOf(korea, CountryType::Korea), 1) << "still open to them, but left: not undone at the next loading";
    EXPECT_FALSE(korea.call(PaybackProgressInfoReq{}).weekNumber.isSet());
    japan.call(Etc::QACommandReq{.functionName = "PaybackLeave"});
    EXPECT_EQ(flagsOf(japan, CountryType::Japan), 0) << "elsewhere the event closes again";
}

// Follows one posting from submission to approval: it can be replaced at first, is under review at
// 60 seconds, and is approved by 180 seconds.
TEST_F(Payback, APostingIsReviewedOnTheServersClockAndApprovedOnceForItsPoints) {
    startDaysAgo(7);
    const auto progress = me.call(PaybackProgressInfoReq{});
    EXPECT_EQ(progress.weekNumber, 2);
    // The progress answer lists the current week's two missions, the study goal at index 0 and the
    // posting at index 1.
    ASSERT_EQ(progress.missionList->size(), 2);
    EXPECT_EQ(progress.missionList->at(1)->missionIndex, Week2Posting);
    EXPECT_EQ(progress.missionList->at(1)->missionState, State::InProgress);
    EXPECT_TRUE(*progress.missionList->at(1)->enableSubmitButton);
    EXPECT_FALSE(*progress.missionList->at(0)->enableSubmitButton) << "a study goal has nothing to hand in";
    EXPECT_FALSE(*progress.needBasicPrivacyInfo) << "details are asked for from the fourth week";

    const PaybackWeeklyMissionInfo submitted = submit("https://blog.example.com/p1");
    EXPECT_EQ(submitted.missionState, State::SubmitComplete);
    EXPECT_TRUE(*submitted.enableSubmitButton) << "the address can be mended until it is taken up";
    EXPECT_EQ(me.call(PaybackPostingMissionRemainTimeReq{.missionIndex = Week2Posting}).postUrl,
              "https://blog.example.com/p1");
    server.advanceClock(60);
    EXPECT_EQ(posting(), State::InspectAfterSubmit);
    EXPECT_EQ(submit("https://blog.example.com/p2").missionState, State::InspectAfterSubmit)
        << "not while it is reviewed";
    // This makes 180 seconds since the first address but only 120 since the second. Success here
    // therefore also shows that the address sent during the review did not restart it.
    server.advanceClock(120);
    EXPECT_EQ(posting(), State::Success);
    EXPECT_EQ(me.call(PaybackProgressInfoReq{}).paybackCash, 5000);
    // Asked twice on purpose: reading the progress again after approval must not credit the 5000
    // points a second time.
    EXPECT_EQ(me.call(PaybackProgressInfoReq{}).paybackCash, 5000);
    EXPECT_EQ(me.call(PaybackPostingMissionFeedbackReq{.missionIndex = Week2Posting}).feedbackMessage, "");
}

TEST_F(Payback, ARefusedPostingCarriesTheReviewersFeedbackAndIsReviewedAgainWhenMended) {
    startDaysAgo(7);
    // The refusal has to be named before the submission, as it applies to the next review round.
    me.call(Etc::QACommandReq{.functionName = "PaybackRefuseNext"});
    submit("https://blog.example.com/p1");
    server.advanceClock(180);
    EXPECT_EQ(posting(), State::AdminFeedback);
    EXPECT_FALSE(me.call(PaybackPostingMissionFeedbackReq{.missionIndex = Week2Posting}).feedbackMessage->isEmpty());
    EXPECT_EQ(me.call(PaybackProgressInfoReq{}).paybackCash, 0);

    // A refused posting can be sent again, which starts a new round with its own timing. Its
    // review state is InspectAfterFeedback instead of InspectAfterSubmit.
    EXPECT_EQ(submit("https://blog.example.com/p1-more").missionState, State::SubmitComplete);
    server.advanceClock(60);
    EXPECT_EQ(posting(), State::InspectAfterFeedback);
    server.advanceClock(120);
    EXPECT_EQ(posting(), State::Success) << "only the round that was named is refused";
}

// Replacing the address before the review begins stays within the same round, so the refusal is
// neither used up nor dropped by the second submission.
TEST_F(Payback, AnAddressMendedBeforeTheReviewKeepsTheRefusalThatWasNamed) {
    startDaysAgo(7);
    me.call(Etc::QACommandReq{.functionName = "PaybackRefuseNext"});
    submit("https://blog.example.com/p1");
    EXPECT_EQ(submit("https://blog.example.com/p1-typo-mended").missionState, State::SubmitComplete);
    server.advanceClock(180);
    EXPECT_EQ(posting(), State::AdminFeedback);
    EXPECT_EQ(me.call(PaybackProgressInfoReq{}).paybackCash, 0);
}

TEST_F(Payback, OnlyAWebAddressOfTheOpenWeekIsTaken) {
    startDaysAgo(7);
    // In order: no scheme, a scheme other than web, a space in the address, a week already over, a
    // week not yet begun, and a study goal instead of a posting.
    const struct {
        int mission;
        QString url;
    } refused[] = {{Week2Posting, "blog.example.com/p1"},     {Week2Posting, "ftp://example.com/p1"},
                   {Week2Posting, "https://example.com/a b"}, {12, "https://example.com/week1"},
                   {32, "https://example.com/week3"},         {21, "https://example.com/study"}};
    for (const auto& [mission, url] : refused) {
        SCOPED_TRACE(url.toStdString());
        me.call(PaybackPostingMissionUrlSubmitReq{.missionIndex = mission, .postUrl = url});
        // The table must stay empty for every learner, so a row left by any earlier entry would
        // fail the later ones too.
        EXPECT_FALSE(server.db().exists("SELECT 1 FROM payback_postings"));
    }
    EXPECT_EQ(posting(12), State::Fail) << "the first week ended with nothing handed in";
    EXPECT_EQ(posting(32), State::None);
    // The address is 620 characters long, 20 for the prefix and 600 for the path, and is turned
    // down with an HTTP status rather than an ordinary answer.
    EXPECT_EQ(me.statusOf(PaybackPostingMissionUrlSubmitReq{.missionIndex = Week2Posting,
                                                            .postUrl = "https://example.com/" + QString(600, 'a')}),
              413);
}

// Today is offset 9, so the first week, offsets 0 to 6, is complete. Offsets 0, 2, 3 and 4 are
// studied in full, 5 falls short, and 1 and 6 have no study at all.
TEST_F(Payback, DaysOfStudyMakeTheWeeksGoalAndTwoPassTicketsCoverMissedDays) {
    startDaysAgo(9);
    const qint64 first = firstDay();
    for (const int day : {0, 2, 3, 4})
        studyOn(first + day);
    studyOn(first + 5, 9); // a minute short
    const auto progress = me.call(PaybackProgressInfoReq{});
    EXPECT_EQ(progress.dailyMissionPassTicket, 0) << "days 1 and 5 took both";
    EXPECT_EQ(me.call(PaybackWeeklyMissionInfoReq{}).missionList->at(0)->missionState, State::Success)
        << "four studied days and one covered";
    EXPECT_EQ(progress.paybackCash, 5000);

    const QDate start = QDate::fromJulianDay(first);
    const auto month = me.call(PaybackDailyMissionDetailInfoReq{.year = start.year(), .month = start.month()});
    ASSERT_EQ(month.missionInfos->size(), start.daysInMonth());
    // The list holds one entry per calendar day, so the start day sits at index day - 1. The event
    // starts on 21 February here, which puts offset 6 at index 26 of 28; offset 8 would already
    // run past the end.
    const auto dayOf = [&](int offset) { return month.missionInfos->at(start.day() - 1 + offset); };
    EXPECT_EQ(dayOf(0)->missionState, State::Success);
    EXPECT_TRUE(*dayOf(1)->usedPassTicket);
    EXPECT_EQ(dayOf(5)->progressValue, 9);
    EXPECT_TRUE(*dayOf(5)->usedPassTicket);
    EXPECT_FALSE(*dayOf(6)->usedPassTicket) << "no tickets are left";
    EXPECT_EQ(dayOf(6)->missionState, State::Fail);
    // Offsets 2, 3 and 4 form the longest run. Days covered by a ticket count neither here nor in
    // the total below; otherwise offsets 0 to 5 would make a run of six.
    EXPECT_EQ(month.maxConsecutiveCount, 3);
    EXPECT_EQ(month.totalAttendanceCount, 4);
    EXPECT_EQ(BinaryDateTime::fromBinary(month.eventStartTime).date(), start);
    if (start.day() > 1)
        EXPECT_EQ(month.missionInfos->first()->missionState, State::None) << "before the event";
}

TEST_F(Payback, FromTheFourthWeekDetailsAreAskedAndPointsAreRefundedAtEachWeeksEnd) {
    startDaysAgo(21);
    const qint64 first = firstDay();
    // Fills offsets 0 to 20, three whole weeks, each earning 5000 points for its study goal: 15000
    // in all.
    for (int day = 0; day < 21; ++day)
        studyOn(first + day);
    auto progress = me.call(PaybackProgressInfoReq{});
    EXPECT_EQ(progress.weekNumber, 4);
    EXPECT_EQ(progress.paybackCash, 15000);
    EXPECT_TRUE(*progress.needBasicPrivacyInfo);
    EXPECT_TRUE(*progress.needBankPrivacyInfo);

    me.call(PaybackSubmitPrivacyInfoReq{.email = "mia@example.com", .phoneNumber = "010-1234-5678"});
    // Sends only the bank fields. Fields left unset must not clear the contact details stored by
    // the request before.
    me.call(PaybackSubmitPrivacyInfoReq{
        .bankName = "Hana Bank", .bankAccountNumber = "123-456", .bankAccountName = "Mia Kim"});
    progress = me.call(PaybackProgressInfoReq{});
    EXPECT_FALSE(*progress.needBasicPrivacyInfo) << "the bank's sending kept the contact details";
    EXPECT_FALSE(*progress.needBankPrivacyInfo);
    EXPECT_EQ(progress.paybackState, PaybackProgressState::PaybackWaiting);

    // Week four covers offsets 21 to 27, 2 to 8 March, so seven days later is 9 March, the first
    // day on which its refund is due.
    server.advanceClock(7 * 24 * 3600.0);
    auto log = me.call(PaybackWithdrawalInfoReq{});
    EXPECT_EQ(log.savedCash, 15000);
    EXPECT_EQ(log.withdrawnCash, 15000);
    EXPECT_EQ(log.bankName, "Hana Bank");
    EXPECT_EQ(log.bankAccountName, "Mia Kim");
    ASSERT_EQ(log.withdrawlLogList->size(), 1);
    EXPECT_EQ(BinaryDateTime::fromBinary(log.withdrawlLogList->at(0)->completeDate).date(), QDate(2026, 3, 9))
        << "on the first day after the fourth week";

    // Offset 21 + 7 + 28 = 56 is the first day after the event. The week number stays at 8 instead
    // of counting on to 9.
    server.advanceClock(4 * 7 * 24 * 3600.0);
    progress = me.call(PaybackProgressInfoReq{});
    EXPECT_EQ(progress.weekNumber, 8);
    EXPECT_EQ(progress.eventState, PaybackEventState::Fail) << "weeks without a posting failed";
    EXPECT_EQ(progress.paybackState, PaybackProgressState::PaybackComplete);
    log = me.call(PaybackWithdrawalInfoReq{});
    EXPECT_EQ(log.withdrawnCash, log.savedCash);
    // Reading the log once more must not add another refund.
    EXPECT_EQ(me.call(PaybackWithdrawalInfoReq{}).withdrawlLogList->size(), log.withdrawlLogList->size());
}

TEST_F(Payback, APostingOfTheEventsLastMinutesIsRefundedOnceItsReviewEnds) {
    startDaysAgo(55); // the last day of the eighth week
    // With no offset from UTC the learner's day ends at midnight UTC, which the clock arithmetic
    // below relies on: 03:00 plus 20 hours 58 minutes is 23:58.
    me.call(Login::AccountDataReq{.UTCDiffHour = 0});
    for (int day = 51; day <= 55; ++day)
        studyOn(firstDay() + day); // the week's study goal, credited already
    me.call(PaybackSubmitPrivacyInfoReq{.email = "mia@example.com",
                                        .phoneNumber = "010-1234-5678",
                                        .bankName = "Hana Bank",
                                        .bankAccountNumber = "123-456",
                                        .bankAccountName = "Mia Kim"});
    server.advanceClock(20 * 3600 + 58 * 60); // 23:58, two minutes before the event ends
    EXPECT_EQ(submit("https://blog.example.com/last", 82).missionState, State::SubmitComplete);
    server.advanceClock(150); // past midnight, while the reviewer still reads it
    EXPECT_EQ(posting(82), State::InspectAfterSubmit);
    // The event is over and the study points are there, but the posting is still under review.
    // After this read the log must still end up with a single entry of the full 10000.
    me.call(PaybackProgressInfoReq{});
    // Now 210 seconds have passed since the submission, at 00:01:30 on 3 March, and the review has
    // ended.
    server.advanceClock(60);
    EXPECT_EQ(posting(82), State::Success);
    const auto progress = me.call(PaybackProgressInfoReq{});
    EXPECT_EQ(progress.paybackCash, 10000);
    EXPECT_EQ(progress.paybackState, PaybackProgressState::PaybackComplete);
    const auto log = me.call(PaybackWithdrawalInfoReq{});
    EXPECT_EQ(log.withdrawnCash, 10000) << "the points of the last posting are not left waiting for ever";
    ASSERT_EQ(log.withdrawlLogList->size(), 1);
    EXPECT_EQ(BinaryDateTime::fromBinary(log.withdrawlLogList->at(0)->completeDate).date(), QDate(2026, 3, 3))
        << "on the day after the event";
}

TEST_F(Payback, TheContactDetailsAndTheAccountNumberGoOnceTheEventIsOverAndAllIsRefunded) {
    startDaysAgo(55); // the last day of the eighth week
    me.call(Login::AccountDataReq{.UTCDiffHour = 0});
    me.call(PaybackSubmitPrivacyInfoReq{.email = "mia@example.com",
                                        .phoneNumber = "010-1234-5678",
                                        .bankName = "Hana Bank",
                                        .bankAccountNumber = "123-456",
                                        .bankAccountName = "Mia Kim"});
    // Reads the three details that are to be erased. A missing row would look the same as erased
    // fields, so the comparison with kept further down also shows that the row is there.
    const auto stored = [&] {
        return server.db()
            .row<QString, QString, QString>(
                "SELECT email, phone, account_number FROM payback_learners WHERE learner_id = ?", learner())
            .value_or(std::tuple(QString(), QString(), QString()));
    };
    const auto kept = std::tuple(QString("mia@example.com"), QString("010-1234-5678"), QString("123-456"));
    server.advanceClock(20 * 3600 + 58 * 60); // 23:58, two minutes before the event ends
    submit("https://blog.example.com/last", 82);
    server.advanceClock(150); // over, with nothing credited yet and the last posting still being read
    auto progress = me.call(PaybackProgressInfoReq{});
    EXPECT_NE(progress.paybackState, PaybackProgressState::PaybackComplete) << "its points may still come";
    EXPECT_EQ(stored(), kept) << "needed for the last refund";

    server.advanceClock(60);
    progress = me.call(PaybackProgressInfoReq{});
    EXPECT_EQ(progress.paybackState, PaybackProgressState::PaybackComplete);
    // Erasing waits for both the event's end and the last refund. The bank's name and the account
    // holder's name remain, as the withdrawal log still shows them.
    EXPECT_EQ(stored(), std::tuple(QString(), QString(), QString()));
    EXPECT_FALSE(*progress.needBasicPrivacyInfo) << "nothing is asked for again";
    EXPECT_FALSE(*progress.needBankPrivacyInfo);
    const auto log = me.call(PaybackWithdrawalInfoReq{});
    // No study was recorded in this test, so the last posting alone accounts for the 5000.
    EXPECT_EQ(log.withdrawnCash, 5000);
    EXPECT_EQ(log.bankName, "Hana Bank");
    EXPECT_EQ(log.bankAccountName, "Mia Kim");
}

TEST_F(Payback, ThePostingStaysOpenUntilTheLastMinuteOfItsWeek) {
    startDaysAgo(7);
    // 03:00 UTC is 12:00 in Seoul, with six and a half days of the week left.
    me.call(Login::AccountDataReq{.UTCDiffHour = 9});
    // Given in minutes: six full days are 8640 and the rest of today 720, together 9360. A week
    // that is over gives 0, not a negative number.
    EXPECT_EQ(me.call(PaybackPostingMissionRemainTimeReq{.missionIndex = Week2Posting}).remainTime,
              6 * 24 * 60 + 12 * 60);
    EXPECT_EQ(me.call(PaybackPostingMissionRemainTimeReq{.missionIndex = 12}).remainTime, 0);
}

// Weeks are advanced by console command while the clock moves only by minutes, so the event's
// dates shift back against a nearly fixed today.
TEST_F(Payback, TheConsolesWeeksRefundThePointsEarnedInThemAtEachWeeksEnd) {
    for (int week = 1; week < 4; ++week)
        me.call(Etc::QACommandReq{.functionName = "PaybackNextWeek"});
    me.call(PaybackSubmitPrivacyInfoReq{.email = "mia@example.com",
                                        .phoneNumber = "010-1234-5678",
                                        .bankName = "Hana Bank",
                                        .bankAccountNumber = "123-456",
                                        .bankAccountName = "Mia Kim"});
    submit("https://blog.example.com/week4", 42);
    server.advanceClock(180);
    EXPECT_EQ(me.call(PaybackProgressInfoReq{}).paybackCash, 5000);

    me.call(Etc::QACommandReq{.functionName = "PaybackNextWeek"});
    EXPECT_EQ(me.call(PaybackProgressInfoReq{}).weekNumber, 5);
    auto log = me.call(PaybackWithdrawalInfoReq{});
    EXPECT_EQ(log.withdrawnCash, 5000) << "the fourth week has ended";
    ASSERT_EQ(log.withdrawlLogList->size(), 1);
    // After four commands the event starts on 2 February, and 28 days later, the day after week
    // four, is 2 March.
    EXPECT_EQ(BinaryDateTime::fromBinary(log.withdrawlLogList->at(0)->completeDate).date(), QDate(2026, 3, 2))
        << "the fourth week's end is today";

    submit("https://blog.example.com/week5", 52);
    server.advanceClock(180);
    // Four more commands lead from week five past week eight, so the event is over and week five's
    // points are due as well.
    for (int week = 5; week <= 8; ++week)
        me.call(Etc::QACommandReq{.functionName = "PaybackNextWeek"});
    const auto progress = me.call(PaybackProgressInfoReq{});
    EXPECT_EQ(progress.paybackCash, 10000);
    EXPECT_EQ(progress.paybackState, PaybackProgressState::PaybackComplete) << "the event is over";
    log = me.call(PaybackWithdrawalInfoReq{});
    EXPECT_EQ(log.withdrawnCash, 10000);
    ASSERT_EQ(log.withdrawlLogList->size(), 2);
    // After eight commands the start is 5 January, so week four's refund, dated 2 March before,
    // now falls on 2 February. The recorded refund must shift along with the start.
    EXPECT_EQ(BinaryDateTime::fromBinary(log.withdrawlLogList->at(0)->completeDate).date(), QDate(2026, 2, 2))
        << "each refund moved with its week";
}

} // namespace
