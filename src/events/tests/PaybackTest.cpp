/*
 * Checks the payback event from the address a learner types to the details kept for paying them.
 * The address tests call static functions of the posting form, and later ones drive the form, the
 * mission cells and the history list with answers built by hand, so no server is needed. The
 * signed-in account is global state: tests that depend on it set it themselves, and the storage
 * tests sign learners in and out through their fixture to see whose details come back.
 */
#include "core/BinaryDateTime.h"
#include "core/Format.h"
#include "engine/Preferences.h"
#include "events/payback/MissionItem.h"
#include "events/payback/Popup_Payback.h"
#include "events/payback/Popup_PaybackHistory.h"
#include "events/payback/Popup_PaybackInputURL.h"
#include "events/payback/Popup_PaybackPrivacy.h"
#include "model/MyAccount.h"
#include "model/PaybackDetails.h"
#include "protocol/Login.h"
#include "protocol/Promotion.h"
#include "support/EngineTest.h"
#include "support/Growth.h"
#include "tables/StringTable.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket::Promotion;
using State = PaybackMissionState;

TEST(PaybackAddress, TakesWebAddressesAndNothingElse) {
    // The short entries mark the boundary: "a.bc" passes and "a.b" below does not, yet "a.b.c"
    // passes, so a single letter after the last dot is not in itself a reason to refuse. Schemes
    // match in either case, and letters outside ASCII are taken.
    const QStringList accepted{"ab.cd",
                               "a.bc",
                               "https://blog.example.com/p1?page=2&tag=en#top",
                               "HTTPS://Blog.Example.com/p1",
                               "hTtP://example.org",
                               "example.com:8080/notes/today",
                               "blog.example.com/p1%20ok",
                               "블로그.예시.한국/글",
                               "a.b.c"};
    for (const QString& address : accepted)
        EXPECT_TRUE(Popup_PaybackInputURL::IsPostAddress(address)) << address.toStdString();
    const QStringList refused{"",
                              "a.b",
                              "localhost",
                              "http://localhost",
                              "ftp://example.com/p1",
                              ".ab",
                              "blog.example.com/a b",
                              "https://",
                              "example .com/p1"};
    for (const QString& address : refused)
        EXPECT_FALSE(Popup_PaybackInputURL::IsPostAddress(address)) << address.toStdString();
}

TEST(PaybackAddress, TakesNoLongerAddressThanTheServerKeepsWithItsScheme) {
    const qsizetype longest = Popup_PaybackInputURL::LongestAddress;
    // Pads the start with "p" to exactly the length asked for, so each check sits right at the
    // limit or one character past it.
    const auto address = [](const QString& start, qsizetype length) {
        return start + QString("p").repeated(length - start.size());
    };
    EXPECT_TRUE(Popup_PaybackInputURL::IsPostAddress(address("https://blog.example.com/", longest)));
    EXPECT_FALSE(Popup_PaybackInputURL::IsPostAddress(address("https://blog.example.com/", longest + 1)));
    EXPECT_TRUE(Popup_PaybackInputURL::IsPostAddress(address("blog.example.com/", longest - 8)));
    EXPECT_FALSE(Popup_PaybackInputURL::IsPostAddress(address("blog.example.com/", longest - 7)))
        << "the scheme put in front makes it too long";
}

TEST(PaybackAddress, TakesTimeInStepWithTheLengthOfTheText) {
    // Dotted names are where a pattern that backtracks loses its way: each "a." more doubles its time, and a long text
    // that fails at its end costs the square of its length.
    const auto check = &Popup_PaybackInputURL::IsPostAddress;
    // Makes a maker of texts: names("%")(3) gives "a.a.a.%". The number of names sets the size of
    // the input, and the end decides how the match finishes.
    const auto names = [](const char* end) { return [end](int names) { return QString("a.").repeated(names) + end; }; };
    EXPECT_TRUE(takesTimeInStep(check, names("%"), 4, 7, true));
    EXPECT_TRUE(takesTimeInStep(check, names(" "), 2'500, 8, false));
}

TEST(PaybackAddress, GetsHttpsInFrontUnlessItHasAWebSchemeAlready) {
    // Only an address without a scheme is changed. One that has http or https in any mix of cases
    // stays exactly as typed, so http is not raised to https and the letters are not lowered.
    EXPECT_EQ(Popup_PaybackInputURL::Normalised("blog.example.com/p1"), "https://blog.example.com/p1");
    EXPECT_EQ(Popup_PaybackInputURL::Normalised("HtTp://blog.example.com"), "HtTp://blog.example.com");
    EXPECT_EQ(Popup_PaybackInputURL::Normalised("HTTPS://blog.example.com"), "HTTPS://blog.example.com");
}

TEST(PaybackAddress, TheTimeLeftShowsWholeDaysAndTheHoursOfTheDay) {
    using Pair = std::pair<QString, QString>;
    // The argument is in minutes: 1500 is one day of 1440 and 60 more, hence "01" and "01".
    // Minutes short of an hour are dropped, so 59 shows no hour at all, and a time already past
    // shows zeros and not negative numbers.
    EXPECT_EQ(Popup_PaybackInputURL::DaysAndHours(1500), Pair("01", "01"));
    EXPECT_EQ(Popup_PaybackInputURL::DaysAndHours(59), Pair("00", "00"));
    EXPECT_EQ(Popup_PaybackInputURL::DaysAndHours(4 * 1440 + 23 * 60 + 59), Pair("04", "23"));
    EXPECT_EQ(Popup_PaybackInputURL::DaysAndHours(-5), Pair("00", "00"));
}

TEST(PaybackPostingForm, DetailsAreAskedForFromTheFourthWeekAndSubmittingWaitsOnTheCheckAndTheDetails) {
    const PaybackPostingMissionRemainTimeAck time{.remainTime = 1500, .postUrl = QString("blog.example.com/p0")};
    Popup_PaybackInputURL third;
    // The earlier post's address fills the field, but a filled field alone does not open
    // submitting.
    third.Init(3, 32, true, true, time);
    EXPECT_FALSE(third.property("privacyShown").toBool()) << "the server's word counts from the fourth week";
    EXPECT_EQ(third.property("url").toString(), "blog.example.com/p0");
    EXPECT_EQ(third.property("days").toString(), "01");
    EXPECT_FALSE(third.canSubmit());

    Popup_PaybackInputURL fourth;
    fourth.Init(4, 42, false, true, time);
    EXPECT_TRUE(fourth.property("privacyShown").toBool());
    EXPECT_FALSE(fourth.property("agreed").toBool());
    // Submitting needs two things at once, a checked address and complete details. The steps below
    // give the details first and the check second, then take each away in turn to show that either
    // one missing is enough to close it.
    fourth.OnChangeURL("blog.example.com/p1");
    fourth.SetPrivacyInfo(true);
    EXPECT_FALSE(fourth.canSubmit()) << "the address is not checked yet";
    fourth.OnClickCheckURL();
    EXPECT_TRUE(fourth.canSubmit());
    fourth.OnChangeURL("blog.example.com/p2");
    EXPECT_FALSE(fourth.canSubmit()) << "an edit needs another check";
    // Checks the new address again, so that the details are the only thing left that can keep
    // submitting closed.
    fourth.OnClickCheckURL();
    fourth.SetPrivacyInfo(false);
    EXPECT_FALSE(fourth.canSubmit()) << "the details were reported incomplete";
}

TEST(PaybackPostingForm, ASentAddressCountsAsTakenOnlyWhenTheServerHoldsIt) {
    using Outcome = Popup_PaybackInputURL::SubmitOutcome;
    const QString sent = "https://blog.example.com/p2";
    const auto mission = [](State state) {
        return std::make_shared<PaybackWeeklyMissionInfo>(PaybackWeeklyMissionInfo{.missionState = state});
    };
    // Holding the same address is not proof that it was taken, because the server may still hold
    // one it refused earlier. The state tells them apart: with the sent address held,
    // SubmitComplete means Taken even at 0 minutes left, AdminFeedback with 600 left means
    // Refused, and Fail with 0 left means WeekOver. A missing mission counts as Refused.
    const struct {
        const char* why;
        std::shared_ptr<PaybackWeeklyMissionInfo> after;
        PaybackPostingMissionRemainTimeAck now;
        Outcome outcome;
    } rows[] = {
        {"held", mission(State::SubmitComplete), {.remainTime = 600, .postUrl = sent}, Outcome::Taken},
        {"held as the week ends", mission(State::SubmitComplete), {.remainTime = 0, .postUrl = sent}, Outcome::Taken},
        {"an earlier address is held",
         mission(State::InspectAfterSubmit),
         {.remainTime = 600, .postUrl = QString("https://blog.example.com/p1")},
         Outcome::Refused},
        {"nothing is held", mission(State::InProgress), {.remainTime = 600, .postUrl = QString()}, Outcome::Refused},
        {"the week is over",
         mission(State::Fail),
         {.remainTime = 0, .postUrl = QString("https://blog.example.com/p1")},
         Outcome::WeekOver},
        {"the refused address, sent again once the week is over",
         mission(State::Fail),
         {.remainTime = 0, .postUrl = sent},
         Outcome::WeekOver},
        {"the refused address, still refused",
         mission(State::AdminFeedback),
         {.remainTime = 600, .postUrl = sent},
         Outcome::Refused},
        {"no event: an empty answer", nullptr, {}, Outcome::Refused},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Popup_PaybackInputURL::OutcomeOf(sent, row.after, row.now), row.outcome) << row.why;
}

// Builds one mission for the cell and history tests, which vary only the state, the server's
// submit flag and the deadline. The progress of 1 out of 4 is what the cells show as "1 / 4".
std::shared_ptr<PaybackWeeklyMissionInfo> weekly(State state, bool canSubmit = true,
                                                 QDate deadline = QDate(2024, 3, 5)) {
    return std::make_shared<PaybackWeeklyMissionInfo>(PaybackWeeklyMissionInfo{
        .missionIndex = 22,
        .weekNumber = 2,
        .missionState = state,
        .titleStringKey = QString("ui_text_payback_mission_posting"),
        .progressValue = qint16(1),
        .goalValue = qint16(4),
        .deadlineTime = BinaryDateTime::toBinary(QDateTime(deadline, QTime(23, 59, 59), Qt::UTC),
                                                 BinaryDateTime::Kind::Unspecified),
        .enableSubmitButton = canSubmit});
}

TEST(PaybackMission, AWeeklyCellShowsItsMarksAndButtonsByItsState) {
    // The flags stand in the order in which the loop reads them. The five states from InProgress
    // to InspectAfterFeedback show the submit button, and only its text and the marks beside it
    // differ. None, Success and Fail show no buttons, and their submit text must be empty.
    const struct {
        State state;
        bool deadline, notReady, buttons, feedback, submit, complete, approved;
        QString submitText;
    } rows[] = {
        {State::None, false, true, false, false, false, false, false, ""},
        {State::InProgress, true, false, true, false, true, false, false, StringTable::GetString("feedback_btn")},
        {State::SubmitComplete, true, false, true, false, true, true, false, StringTable::GetString(3097)},
        {State::InspectAfterSubmit, true, false, true, false, true, false, false,
         StringTable::GetString("ui_text_payback_status_review")},
        {State::AdminFeedback, true, false, true, true, true, true, false, StringTable::GetString(3097)},
        {State::InspectAfterFeedback, true, false, true, false, true, false, false,
         StringTable::GetString("ui_text_payback_status_review")},
        {State::Success, true, false, false, false, false, false, true, ""},
        {State::Fail, true, false, false, false, false, false, false, ""},
    };
    for (const auto& row : rows) {
        // Every row runs through the same checks, so a failure names its state by number; the line
        // alone would not tell which row broke.
        SCOPED_TRACE(int(row.state));
        MissionItem cell;
        cell.Init(weekly(row.state));
        EXPECT_EQ(cell.property("showsDeadline").toBool(), row.deadline);
        EXPECT_EQ(cell.property("notReady").toBool(), row.notReady);
        EXPECT_EQ(cell.property("showsButtons").toBool(), row.buttons);
        EXPECT_EQ(cell.property("showsFeedback").toBool(), row.feedback);
        EXPECT_EQ(cell.property("showsSubmit").toBool(), row.submit);
        EXPECT_EQ(cell.property("showsComplete").toBool(), row.complete);
        EXPECT_EQ(cell.property("showsApproved").toBool(), row.approved);
        EXPECT_EQ(cell.property("submitText").toString(), row.submitText);
        EXPECT_EQ(cell.property("progressText").toString(), "1 / 4");
    }
    // The state is one whose row above shows the submit button, so a disabled button here can come
    // only from the flag.
    MissionItem locked;
    locked.Init(weekly(State::InProgress, false));
    EXPECT_TRUE(locked.property("showsSubmit").toBool());
    EXPECT_FALSE(locked.property("canSubmit").toBool()) << "the server's flag, not the state, decides";
}

TEST(PaybackMission, AMissionsWeekIsTheSevenDaysThatEndOnItsDeadline) {
    const QString from = StringTable::GetString("ui_text_payback_startDate");
    // Both weeks run across the end of February, once in a leap year and once not. Six days before
    // 5 March is 28 February in 2024, which has a 29th, and 27 February in 2023.
    for (const auto& [deadline, start] :
         {std::pair{QDate(2024, 3, 5), QDate(2024, 2, 28)}, std::pair{QDate(2023, 3, 5), QDate(2023, 2, 27)}}) {
        MissionItem cell;
        cell.Init(weekly(State::InProgress, true, deadline));
        EXPECT_EQ(cell.property("startDate").toString(), format(from, start.year(), start.month(), start.day()));
        EXPECT_EQ(cell.property("deadline").toString(), format(StringTable::GetString("ui_text_payback_deadline"),
                                                               deadline.year(), deadline.month(), deadline.day()));
    }
}

TEST(PaybackMission, TheHistoryGoesToTheLastMissionThatWaitsOnTheLearner) {
    // Every mission made here has the same missionIndex, so the number expected from Target is a
    // row in the list and not a mission's index.
    const auto target = [](const QList<State>& states) {
        MissionList list;
        QList<std::shared_ptr<PaybackWeeklyMissionInfo>> missions;
        for (const State state : states)
            missions.append(weekly(state));
        list.fill(missions);
        return Popup_PaybackHistory::Target(list);
    };
    // Rows 0 and 2 wait on the learner, and the later one wins; the None and Success rows after it
    // do not count. Where no row waits, or the list is empty, the answer is 0, so 0 does not prove
    // that there is a mission to go to.
    EXPECT_EQ(
        target({State::InProgress, State::Success, State::AdminFeedback, State::None, State::None, State::Success}), 2);
    EXPECT_EQ(target({State::InProgress, State::None}), 0);
    EXPECT_EQ(target({State::Success, State::Fail}), 0);
    EXPECT_EQ(target({}), 0);
}

TEST(PaybackDetailsForm, AClosingWritesOnlyTheGroupsThatItShowed) {
    const PaybackDetails stored{.email = "mia@example.com",
                                .phone = "010-1234-5678",
                                .bank = "Hana Bank",
                                .bankAccountNum = "111",
                                .bankAccountName = "Mia"};
    // The typed details leave the contact fields empty, as a form does that never showed them.
    // Copying them whole would wipe the stored email and phone.
    const PaybackDetails typed{.bank = "KakaoBank", .bankAccountNum = "222", .bankAccountName = "Mia Kim"};
    const PaybackDetails bankOnly = Popup_PaybackPrivacy::Written(stored, false, true, typed);
    EXPECT_EQ(bankOnly.email, "mia@example.com");
    EXPECT_EQ(bankOnly.phone, "010-1234-5678");
    EXPECT_EQ(bankOnly.bank, "KakaoBank");
    EXPECT_EQ(bankOnly.bankAccountNum, "222");
    // An emptied field in a group that was shown is a real edit: the phone becomes empty and does
    // not fall back to the stored number.
    const PaybackDetails contactOnly =
        Popup_PaybackPrivacy::Written(stored, true, false, {.email = "new@example.com", .phone = ""});
    EXPECT_EQ(contactOnly.phone, "");
    EXPECT_EQ(contactOnly.bank, "Hana Bank");

    // Completeness too looks only at the groups shown. An email without a phone fails the contact
    // group, while the typed bank details pass although their contact fields are empty, until both
    // groups are asked for.
    EXPECT_FALSE(Popup_PaybackPrivacy::IsComplete(true, false, {.email = "mia@example.com"}));
    EXPECT_TRUE(Popup_PaybackPrivacy::IsComplete(true, false, stored));
    EXPECT_FALSE(Popup_PaybackPrivacy::IsComplete(false, true, {.bankAccountNum = "1", .bankAccountName = "Mia"}))
        << "no bank chosen";
    EXPECT_TRUE(Popup_PaybackPrivacy::IsComplete(false, true, typed));
    EXPECT_FALSE(Popup_PaybackPrivacy::IsComplete(true, true, typed)) << "the contact group is empty";
}

TEST(PaybackDetailsForm, TheBankListHasTwoBanksARow) {
    const QVariantList rows = Popup_PaybackPrivacy::BankRows({"A", "B", "C", "D", "E"});
    // Stops the test here when the count is wrong, as last() may not be called on an empty list.
    // Five names make two full rows and a third whose second place is held by an empty string.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.last().toStringList(), QStringList({"E", ""}));
    EXPECT_EQ(Popup_PaybackPrivacy::BankRows({""}).size(), 1) << "an empty list makes one row of no button";
    EXPECT_GE(Popup_PaybackPrivacy::BankList().size(), 6);
}

TEST(PaybackEntry, ALearnerWhoHasNotJoinedGoesOnAtOnceWithNoPopup) {
    // The account outlives a single test, so it is cleared first and not assumed to be absent.
    MyAccount::SetAccountData(nullptr);
    int wentOn = 0;
    QObject owner;
    // The callback must have run by the time OpenThen returns, since nothing here lets an event
    // loop turn before the count is read.
    Popup_Payback::OpenThen({&owner, [&] { ++wentOn; }});
    EXPECT_EQ(wentOn, 1);
    EXPECT_FALSE(Popup_Payback::Exists());
    EXPECT_EQ(Popup_Payback::Create(), nullptr);
}

class PaybackStore : public EngineTest {
protected:
    // Signs in with an account that carries nothing but its GUID, the one thing by which these
    // tests tell learners apart.
    static void signIn(const QByteArray& guid) {
        auto account = std::make_shared<ThPacket::Login::AccountDataAck>();
        account->memberItem = MemberItem{.userGUID = guid};
        MyAccount::SetAccountData(account);
    }
};

TEST_F(PaybackStore, DetailsAreKeptWithTheCredentialsForTheirLearnerUntilSignOut) {
    signIn(QByteArray::fromHex("0123456789abcdef01234567"));
    const PaybackDetails details{.email = "mia@example.com", .phone = "010-1234-5678", .bank = "Hana Bank"};
    PaybackDetails::save(details);
    EXPECT_EQ(PaybackDetails::load(), details);
    // The details must not turn up among the plain preferences under their own name.
    EXPECT_TRUE(Preferences::GetString("PaybackDetails").isEmpty());

    // Stands for a new run of the program, so what load() returns afterwards must have been stored
    // and not merely remembered.
    restartEngine();
    signIn(QByteArray::fromHex("0123456789abcdef01234567"));
    EXPECT_EQ(PaybackDetails::load(), details) << "kept across runs";
    signIn(QByteArray::fromHex("ffffffffffffffffffffffff"));
    EXPECT_EQ(PaybackDetails::load(), PaybackDetails{}) << "another learner's are not shown";

    // The second learner is still signed in here, yet the first one's details must be gone as
    // well: clearing does not depend on whose account is current.
    PaybackDetails::clear();
    signIn(QByteArray::fromHex("0123456789abcdef01234567"));
    EXPECT_EQ(PaybackDetails::load(), PaybackDetails{});
    // Leaves no learner signed in for whatever test runs next.
    MyAccount::SetAccountData(nullptr);
}

} // namespace
