// The study-and-refund event. A learner in Korea takes part from the first day the account is loaded, for eight weeks;
// each week has a study goal and a posting mission, whose address a reviewer approves after a short while, and each
// day a study mission that one of two pass tickets can stand in for. What is done earns points, which are refunded
// to the learner's bank account at the end of each week from the fourth on.
//
// Every state follows from the stored submissions, the study days and the clock. Only the points credited and the
// refunds made are written, when the progress or the refund log is asked for, each dated by when it was earned;
// then too the details that the refunds no longer need are wiped once the event is over.

#include "core/AppConfig.h"
#include "core/BinaryDateTime.h"
#include "core/WallClock.h"
#include "protocol/Login.h"
#include "protocol/Promotion.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/QACommand.h"

namespace Server {
namespace {

using namespace ThPacket::Promotion;
using State = PaybackMissionState;

constexpr Sql Tables = R"(
    CREATE TABLE payback_learners (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        joined INTEGER NOT NULL,
        first_day INTEGER NOT NULL,
        email TEXT NOT NULL DEFAULT '',
        phone TEXT NOT NULL DEFAULT '',
        bank TEXT NOT NULL DEFAULT '',
        account_number TEXT NOT NULL DEFAULT '',
        account_holder TEXT NOT NULL DEFAULT '',
        bank_day INTEGER,
        refuses_next INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE payback_postings (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        mission INTEGER NOT NULL,
        url TEXT NOT NULL,
        submitted_at INTEGER NOT NULL,
        round INTEGER NOT NULL,
        refused INTEGER NOT NULL,
        PRIMARY KEY (learner_id, mission)
    );
    CREATE TABLE payback_credits (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        mission INTEGER NOT NULL,
        day INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (learner_id, mission)
    );
    CREATE TABLE payback_refunds (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        week INTEGER NOT NULL,
        day INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (learner_id, week)
    );
)";

constexpr int EventWeeks = 8;
constexpr int DaysAWeek = 7;
/// From this week on the event asks for the contact and refund-account details, and refunds.
constexpr int DetailsFromWeek = 4;
constexpr int PassTickets = 2;
constexpr int DailyMinutes = 10;
constexpr int StudyDaysAWeek = 5;
constexpr int MissionPoints = 5000;
/// The reviewer takes a posting up after this long, and decides after this long.
constexpr qint64 PickUpSeconds = 60;
constexpr qint64 DecideSeconds = 180;
constexpr int LongestAddress = 500;
constexpr int LongestDetail = 100;
constexpr int SecondsAMinute = 60;

/// The reviewer's comment on a refused posting, in the learner's language.
QString feedbackFor(const Learner& learner) {
    switch (learner.uiLanguage.value_or(LanguageType::English)) {
    case LanguageType::Korean: return QStringLiteral("오늘 공부한 문장과 느낀 점을 글에 조금 더 적어 주세요.");
    case LanguageType::Japanese: return QStringLiteral("今日学んだ文と感想をもう少し投稿に書いてください。");
    default: return QStringLiteral("Please add the sentences you studied today and what you made of them.");
    }
}

/// The web site's page on the event, in the learner's language.
QString descriptionPage(Call& call) {
    QString site = call.content.url;
    site.chop(QStringLiteral("/content").size());
    const LanguageType language = call.me().uiLanguage.value_or(LanguageType::English);
    const char* folder = language == LanguageType::Korean     ? "korean"
                         : language == LanguageType::Japanese ? "japanese"
                                                              : "english";
    return site + "/services/site/" + folder + "/payback.html";
}

/// The banner that tops the event's popup, drawn with the edition's content.
QString bannerPicture(Call& call) {
    return call.content.url + '/' + AppConfig::editionFolder(AppConfig::Instance().AppType) +
           "/Events/PaybackBanner.jpg";
}

struct Missions {
    static int study(int week) { return week * 10 + 1; }
    static int posting(int week) { return week * 10 + 2; }
    static int weekOf(int mission) { return mission / 10; }
    static bool isPosting(int mission) { return mission % 10 == 2; }
    static bool exists(int mission) {
        const int week = weekOf(mission);
        return week >= 1 && week <= EventWeeks && (mission % 10 == 1 || mission % 10 == 2);
    }
};

/// One learner's event as it stands now.
class Event {
public:
    Event(Call& call, qint64 firstDay) : m_call(call), m_firstDay(firstDay), m_today(call.me().today().toJulianDay()) {
        const qint64 lastDay = m_firstDay + qint64{EventWeeks} * DaysAWeek - 1;
        for (const auto& [day, seconds] :
             call.db.rows<qint64, int>("SELECT day, seconds FROM study_days WHERE learner_id = ? AND day BETWEEN ? "
                                       "AND ?",
                                       call.me().id, m_firstDay, lastDay))
            m_seconds[day] = seconds;
        int passes = PassTickets;
        for (qint64 day = m_firstDay; day < std::min(m_today, lastDay + 1); ++day) {
            if (!isStudied(day) && passes > 0) {
                m_passDays.insert(day);
                --passes;
            }
        }
        m_passesLeft = passes;
    }

    qint64 firstDay() const { return m_firstDay; }
    qint64 today() const { return m_today; }
    int passesLeft() const { return m_passesLeft; }
    /// 1 from the first day, and the last week once the event is over.
    int week() const { return int(std::min<qint64>(EventWeeks, (m_today - m_firstDay) / DaysAWeek + 1)); }
    bool isOver() const { return m_today >= endOf(EventWeeks); }
    qint64 endOf(int week) const { return m_firstDay + qint64{week} * DaysAWeek; }
    bool hasEnded(int week) const { return m_today >= endOf(week); }

    int minutesOn(qint64 day) const { return m_seconds.value(day) / SecondsAMinute; }
    bool isStudied(qint64 day) const { return minutesOn(day) >= DailyMinutes; }
    bool isPassDay(qint64 day) const { return m_passDays.contains(day); }

    PaybackDailyMissionInfoPtr daily(qint64 day) const {
        State state = State::None;
        if (day >= m_firstDay && day <= std::min(m_today, endOf(EventWeeks) - 1))
            state = isStudied(day) ? State::Success : day == m_today ? State::InProgress : State::Fail;
        return std::make_shared<PaybackDailyMissionInfo>(PaybackDailyMissionInfo{
            .missionState = state,
            .titleStringKey = QString("ui_text_payback_daily_mission"),
            .progressValue = qint16(state == State::None ? 0 : std::min(minutesOn(day), DailyMinutes)),
            .goalValue = qint16(DailyMinutes),
            .usedPassTicket = isPassDay(day)});
    }

    /// The mission and, once it is done, the day on which it was.
    std::pair<PaybackWeeklyMissionInfoPtr, std::optional<qint64>> weekly(int mission) const {
        const int week = Missions::weekOf(mission);
        const QDateTime deadline = midnight(endOf(week)).addSecs(-1);
        auto info = std::make_shared<PaybackWeeklyMissionInfo>(PaybackWeeklyMissionInfo{
            .missionIndex = mission,
            .weekNumber = week,
            .deadlineTime = BinaryDateTime::toBinary(deadline, BinaryDateTime::Kind::Unspecified)});
        std::optional<qint64> doneOn;
        if (Missions::isPosting(mission))
            doneOn = posting(mission, *info);
        else
            doneOn = studyGoal(week, *info);
        return {info, doneOn};
    }

    /// Whether a posting is handed in and waits for the reviewer's verdict.
    static bool isInReview(const PaybackWeeklyMissionInfo& posting) {
        const State state = *posting.missionState;
        return state == State::SubmitComplete || state == State::InspectAfterSubmit ||
               state == State::InspectAfterFeedback;
    }

    QList<PaybackWeeklyMissionInfoPtr> weekMissions(int week) const {
        return {weekly(Missions::study(week)).first, weekly(Missions::posting(week)).first};
    }

    /// A date of the learner's calendar, at midnight, as the messages carry it.
    static QDateTime midnight(qint64 day) { return QDateTime(QDate::fromJulianDay(day), QTime(0, 0), Qt::UTC); }

private:
    std::optional<qint64> studyGoal(int week, PaybackWeeklyMissionInfo& info) const {
        int done = 0;
        std::optional<qint64> reached;
        for (qint64 day = endOf(week - 1); day < endOf(week) && day <= m_today; ++day) {
            if (isStudied(day) || isPassDay(day))
                ++done;
            if (done == StudyDaysAWeek && !reached)
                reached = day;
        }
        info.titleStringKey = QString("ui_text_payback_mission_study");
        info.progressValue = qint16(std::min(done, StudyDaysAWeek));
        info.goalValue = qint16(StudyDaysAWeek);
        info.enableSubmitButton = false;
        info.missionState = week > this->week() ? State::None
                            : reached           ? State::Success
                            : hasEnded(week)    ? State::Fail
                                                : State::InProgress;
        return reached;
    }

    std::optional<qint64> posting(int mission, PaybackWeeklyMissionInfo& info) const {
        const int week = Missions::weekOf(mission);
        info.titleStringKey = QString("ui_text_payback_mission_posting");
        info.goalValue = qint16(1);
        info.progressValue = qint16(0);
        const auto submission = m_call.db.row<qint64, int, bool>(
            "SELECT submitted_at, round, refused FROM payback_postings WHERE learner_id = ? AND mission = ?",
            m_call.me().id, mission);
        State state = week > this->week() ? State::None : hasEnded(week) ? State::Fail : State::InProgress;
        std::optional<qint64> doneOn;
        if (submission) {
            const auto [submittedAt, round, isRefused] = *submission;
            const qint64 age = WallClock::unixSeconds() - submittedAt;
            if (age < PickUpSeconds) {
                state = State::SubmitComplete;
            } else if (age < DecideSeconds) {
                state = round > 1 ? State::InspectAfterFeedback : State::InspectAfterSubmit;
            } else if (isRefused) {
                state = hasEnded(week) ? State::Fail : State::AdminFeedback;
            } else {
                state = State::Success;
                // Handed in during its week, it counts for that week, however late the verdict comes.
                const QDateTime approved = QDateTime::fromSecsSinceEpoch(submittedAt + DecideSeconds, Qt::UTC);
                const qint64 approvedOn = m_call.me().dayOf(approved).toJulianDay();
                doneOn = std::min(approvedOn, endOf(week) - 1);
                info.progressValue = qint16(1);
            }
        }
        info.missionState = state;
        info.enableSubmitButton = !hasEnded(week) && (state == State::InProgress || state == State::SubmitComplete ||
                                                      state == State::AdminFeedback);
        return doneOn;
    }

    Call& m_call;
    qint64 m_firstDay;
    qint64 m_today;
    QHash<qint64, int> m_seconds;
    QSet<qint64> m_passDays;
    int m_passesLeft = 0;
};

struct Details {
    QString email, phone, bank, accountNumber, accountHolder;
    std::optional<qint64> bankDay;

    bool hasContact() const { return !email.isEmpty() && !phone.isEmpty(); }
    bool hasBank() const { return !bank.isEmpty() && !accountNumber.isEmpty() && !accountHolder.isEmpty(); }
};

std::optional<qint64> firstDayOf(Call& call) {
    return call.db.value<qint64>("SELECT first_day FROM payback_learners WHERE learner_id = ? AND joined",
                                 call.me().id);
}

Details detailsOf(Call& call) {
    const auto row = call.db.row<QString, QString, QString, QString, QString, std::optional<qint64>>(
        "SELECT email, phone, bank, account_number, account_holder, bank_day FROM payback_learners "
        "WHERE learner_id = ?",
        call.me().id);
    if (!row)
        return {};
    const auto& [email, phone, bank, number, holder, bankDay] = *row;
    return {email, phone, bank, number, holder, bankDay};
}

int sumOf(Call& call, Sql sql) {
    return call.db.value<int>(sql, call.me().id).value_or(0);
}

int credited(Call& call) {
    return sumOf(call, "SELECT coalesce(sum(points), 0) FROM payback_credits WHERE learner_id = ?");
}

int refunded(Call& call) {
    return sumOf(call, "SELECT coalesce(sum(points), 0) FROM payback_refunds WHERE learner_id = ?");
}

/// The consent form tells the learner that the details go once the event is over. Once nothing is left to refund,
/// the contact details and the account number are wiped; the bank and the holder's name stay, as the refund log's
/// record of where the refunds went.
void forgetDetails(Call& call) {
    call.db.run("UPDATE payback_learners SET email = '', phone = '', account_number = '' "
                "WHERE learner_id = ? AND (email <> '' OR phone <> '' OR account_number <> '')",
                call.me().id);
}

/// Writes the points of the missions done and the refunds of the weeks ended, each once: a row that is there already
/// stays as it was, however many requests come at once. Once the event is over and nothing is left to refund or to
/// review, the details go too; says whether it is so.
bool settle(Call& call, const Event& event) {
    const LearnerId me = call.me().id;
    QSet<int> inReview; // the weeks whose posting waits for its verdict
    for (int week = 1; week <= event.week(); ++week) {
        for (const int mission : {Missions::study(week), Missions::posting(week)}) {
            const auto [info, doneOn] = event.weekly(mission);
            if (Missions::isPosting(mission) && Event::isInReview(*info))
                inReview.insert(week);
            if (doneOn)
                call.db.run("INSERT INTO payback_credits VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING", me, mission,
                            *doneOn, MissionPoints);
        }
    }
    const Details details = detailsOf(call);
    // A week's refund is what was credited before it was due and not yet refunded. It waits for the verdict on a
    // posting handed in at the end of its week.
    for (int week = DetailsFromWeek;
         details.hasBank() && details.bankDay && week <= EventWeeks && event.hasEnded(week) && !inReview.contains(week);
         ++week)
        call.db.run("INSERT INTO payback_refunds SELECT ?1, ?2, ?3, owed FROM (SELECT "
                    "(SELECT coalesce(sum(points), 0) FROM payback_credits WHERE learner_id = ?1 AND day < ?3) - "
                    "(SELECT coalesce(sum(points), 0) FROM payback_refunds WHERE learner_id = ?1) AS owed) "
                    "WHERE owed > 0 ON CONFLICT DO NOTHING",
                    me, week, std::max(event.endOf(week), *details.bankDay));
    const bool isSettled = event.isOver() && inReview.isEmpty() && credited(call) == refunded(call);
    if (isSettled)
        forgetDetails(call);
    return isSettled;
}

PaybackProgressInfoAck progress(Call& call, const PaybackProgressInfoReq&) {
    const auto firstDay = firstDayOf(call);
    if (!firstDay)
        return {};
    const Event event(call, *firstDay);
    const bool isSettled = settle(call, event);
    const Details details = detailsOf(call);
    const int week = event.week();
    const QList<PaybackWeeklyMissionInfoPtr> missions = event.weekMissions(week);
    bool hasFailed = false;
    for (int past = 1; past <= week; ++past) {
        for (const auto& mission : event.weekMissions(past))
            hasFailed |= mission->missionState == State::Fail;
    }
    const int points = credited(call);
    const int paid = refunded(call);
    PaybackProgressState refund = PaybackProgressState::None;
    if (isSettled)
        refund = PaybackProgressState::PaybackComplete;
    else if (week >= DetailsFromWeek && details.hasBank() && points > paid)
        refund = PaybackProgressState::PaybackWaiting;
    const bool asksDetails = week >= DetailsFromWeek && !isSettled;
    return {.weekNumber = week,
            .paybackCash = points,
            .dailyMissionPassTicket = event.passesLeft(),
            .bannerImageUrl = bannerPicture(call),
            .missionList = missions,
            .paybackState = refund,
            .eventState = hasFailed        ? PaybackEventState::Fail
                          : event.isOver() ? PaybackEventState::Success
                                           : PaybackEventState::InProgress,
            .needBasicPrivacyInfo = asksDetails && !details.hasContact(),
            .descriptionPageUrl = descriptionPage(call),
            .noticeStringKey = QString(event.isOver() ? "ui_text_payback_notice_over" : ""),
            .needBankPrivacyInfo = asksDetails && !details.hasBank()};
}

PaybackWeeklyMissionInfoAck missions(Call& call, const PaybackWeeklyMissionInfoReq&) {
    const auto firstDay = firstDayOf(call);
    if (!firstDay)
        return {};
    const Event event(call, *firstDay);
    QList<PaybackWeeklyMissionInfoPtr> all;
    for (int week = 1; week <= EventWeeks; ++week)
        all += event.weekMissions(week);
    return {.missionList = all};
}

PaybackDailyMissionDetailInfoAck dailyMissions(Call& call, const PaybackDailyMissionDetailInfoReq& request) {
    const auto firstDay = firstDayOf(call);
    const QDate first(*request.year, std::clamp(*request.month, 1, 12), 1);
    if (!firstDay || !first.isValid())
        return {};
    const Event event(call, *firstDay);
    QList<PaybackDailyMissionInfoPtr> days;
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1))
        days.append(event.daily(day.toJulianDay()));
    QList<QDate> studied;
    for (qint64 day = event.firstDay(); day <= std::min(event.today(), event.endOf(EventWeeks) - 1); ++day) {
        if (event.isStudied(day))
            studied.append(QDate::fromJulianDay(day));
    }
    int longest = 0;
    int run = 0;
    for (qsizetype i = 0; i < studied.size(); ++i) {
        run = i > 0 && studied[i - 1].daysTo(studied[i]) == 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return {.missionInfos = days,
            .maxConsecutiveCount = longest,
            .totalAttendanceCount = int(studied.size()),
            .eventStartTime =
                BinaryDateTime::toBinary(Event::midnight(event.firstDay()), BinaryDateTime::Kind::Unspecified)};
}

PaybackPostingMissionRemainTimeAck remainingTime(Call& call, const PaybackPostingMissionRemainTimeReq& request) {
    const auto firstDay = firstDayOf(call);
    if (!firstDay || !Missions::exists(request.missionIndex))
        return {};
    const Event event(call, *firstDay);
    const QDateTime end =
        Event::midnight(event.endOf(Missions::weekOf(request.missionIndex))).addSecs(-3600 * call.me().utcOffsetHours);
    return {.remainTime = int(std::max<qint64>(0, WallClock::utcNow().secsTo(end) / SecondsAMinute)),
            .postUrl = call.db
                           .value<QString>("SELECT url FROM payback_postings WHERE learner_id = ? AND mission = ?",
                                           call.me().id, request.missionIndex)
                           .value_or(QString())};
}

bool isWebAddress(const QString& url) {
    return url.startsWith("https://", Qt::CaseInsensitive) || url.startsWith("http://", Qt::CaseInsensitive);
}

/// A posting of the week that is open, not being reviewed, is taken; anything else leaves the mission as it was.
PaybackPostingMissionUrlSubmitAck submitPosting(Call& call, const PaybackPostingMissionUrlSubmitReq& request) {
    Texts::limit(request.postUrl, LongestAddress);
    Texts::requireShowable(request.postUrl);
    const auto firstDay = firstDayOf(call);
    const int mission = request.missionIndex;
    if (!firstDay || !Missions::exists(mission) || !Missions::isPosting(mission))
        return {};
    const Event event(call, *firstDay);
    const PaybackWeeklyMissionInfoPtr before = event.weekly(mission).first;
    if (!*before->enableSubmitButton || !isWebAddress(request.postUrl) || request.postUrl->contains(' '))
        return {.missionInfo = before};

    const LearnerId me = call.me().id;
    const auto [round, wasRefused] =
        call.db
            .row<int, bool>("SELECT round, refused FROM payback_postings WHERE learner_id = ? AND mission = ?", me,
                            mission)
            .value_or(std::tuple(0, false));
    const bool isAnotherRound = round == 0 || before->missionState == State::AdminFeedback;
    const bool refuses =
        call.db.value<bool>("SELECT refuses_next FROM payback_learners WHERE learner_id = ?", me).value_or(false);
    // A mended address in the same round keeps the refusal that the round was given.
    call.db.run("REPLACE INTO payback_postings VALUES (?, ?, ?, ?, ?, ?)", me, mission, request.postUrl,
                WallClock::unixSeconds(), isAnotherRound ? round + 1 : round,
                refuses || (!isAnotherRound && wasRefused));
    if (refuses)
        call.db.run("UPDATE payback_learners SET refuses_next = 0 WHERE learner_id = ?", me);
    return {.missionInfo = event.weekly(mission).first};
}

PaybackPostingMissionFeedbackAck feedback(Call& call, const PaybackPostingMissionFeedbackReq& request) {
    const auto firstDay = firstDayOf(call);
    if (!firstDay || !Missions::exists(request.missionIndex))
        return {.feedbackMessage = QString()};
    const Event event(call, *firstDay);
    const State state = *event.weekly(request.missionIndex).first->missionState;
    const bool isRefused =
        call.db.exists("SELECT 1 FROM payback_postings WHERE learner_id = ? AND mission = ? AND refused", call.me().id,
                       request.missionIndex);
    return {.feedbackMessage = isRefused && (state == State::AdminFeedback || state == State::Fail)
                                   ? feedbackFor(call.me())
                                   : QString()};
}

/// Empty values leave what is stored: the contact form sends no bank, and the form of a posting may send either.
PaybackSubmitPrivacyInfoAck submitDetails(Call& call, const PaybackSubmitPrivacyInfoReq& request) {
    for (const QString& text : {*request.email, *request.phoneNumber, *request.bankName, *request.bankAccountNumber,
                                *request.bankAccountName}) {
        Texts::limit(text, LongestDetail);
        Texts::requireShowable(text);
    }
    if (!firstDayOf(call))
        return {};
    const LearnerId me = call.me().id;
    const Details before = detailsOf(call);
    const auto chosen = [](const QString& given, const QString& stored) { return given.isEmpty() ? stored : given; };
    Details after{chosen(request.email, before.email),
                  chosen(request.phoneNumber, before.phone),
                  chosen(request.bankName, before.bank),
                  chosen(request.bankAccountNumber, before.accountNumber),
                  chosen(request.bankAccountName, before.accountHolder),
                  before.bankDay};
    if (after.hasBank() && !after.bankDay)
        after.bankDay = call.me().today().toJulianDay();
    call.db.run("UPDATE payback_learners SET email = ?, phone = ?, bank = ?, account_number = ?, account_holder = ?, "
                "bank_day = ? WHERE learner_id = ?",
                after.email, after.phone, after.bank, after.accountNumber, after.accountHolder, after.bankDay, me);
    return {};
}

PaybackWithdrawalInfoAck refundLog(Call& call, const PaybackWithdrawalInfoReq&) {
    const auto firstDay = firstDayOf(call);
    if (!firstDay)
        return {};
    settle(call, Event(call, *firstDay));
    QList<PaybackWithdrawalLogPtr> log;
    for (const auto& [day, points] : call.db.rows<qint64, int>(
             "SELECT day, points FROM payback_refunds WHERE learner_id = ? ORDER BY day, week", call.me().id))
        log.append(std::make_shared<PaybackWithdrawalLog>(PaybackWithdrawalLog{
            .completeDate = BinaryDateTime::toBinary(Event::midnight(day), BinaryDateTime::Kind::Unspecified),
            .savedCash = points}));
    const Details details = detailsOf(call);
    return {.savedCash = credited(call),
            .withdrawnCash = refunded(call),
            .bankName = details.bank,
            .bankAccountName = details.accountHolder,
            .withdrawlLogList = log};
}

void join(Call& call, bool isJoined) {
    Learner& me = call.me();
    call.db.run("INSERT INTO payback_learners (learner_id, joined, first_day) VALUES (?, ?, ?) "
                "ON CONFLICT (learner_id) DO UPDATE SET joined = excluded.joined",
                me.id, isJoined, me.today().toJulianDay());
}

/// The event is for learners of English in Korea, who take part from the first day and stay open to it once they
/// leave; the testers' console lets anyone else join.
void markParticipation(Call& call, ThPacket::Login::AccountDataAck& account) {
    Learner& me = call.me();
    const auto joined = call.db.value<bool>("SELECT joined FROM payback_learners WHERE learner_id = ?", me.id);
    const bool isMeantFor = me.country == CountryType::Korea && !AppConfig::isKoreanEdition();
    const bool isJoined = joined.value_or(isMeantFor);
    if (!joined && isJoined)
        join(call, true);
    // Other domains add bits of their own to the answer: only these two are changed in it.
    Flags<UserInfoExFlag> sent{quint32(*account.userInfoExFlag)};
    for (Flags<UserInfoExFlag>* flags : {&me.flags, &sent}) {
        flags->set(UserInfoExFlag::PaybackEventActivate, isJoined || isMeantFor);
        flags->set(UserInfoExFlag::PaybackEventJoined, isJoined);
    }
    account.userInfoExFlag = qint32(sent.word);
}

void runCommand(Call& call, QACommand& command) {
    const LearnerId me = call.me().id;
    if (command.take(u"PaybackJoin")) {
        join(call, true);
    } else if (command.take(u"PaybackLeave")) {
        join(call, false);
    } else if (command.take(u"PaybackNextWeek")) {
        // The event starts a week earlier, and so do the days on which its points were earned and refunded and the
        // bank account was given: each stays in its own week of the event, whose end refunds it.
        call.db.run("UPDATE payback_learners SET first_day = first_day - ?1, bank_day = bank_day - ?1 "
                    "WHERE learner_id = ?2",
                    DaysAWeek, me);
        call.db.run("UPDATE payback_credits SET day = day - ? WHERE learner_id = ?", DaysAWeek, me);
        call.db.run("UPDATE payback_refunds SET day = day - ? WHERE learner_id = ?", DaysAWeek, me);
    } else if (command.take(u"PaybackRefuseNext")) {
        call.db.run("UPDATE payback_learners SET refuses_next = 1 WHERE learner_id = ?", me);
    }
}

} // namespace

void servePayback(Router& router) {
    router.tables("Payback", {Tables});
    router.when(&markParticipation);
    router.when(&runCommand);
    router.on(&progress, Router::Grants);
    router.on(&missions);
    router.on(&dailyMissions);
    router.on(&remainingTime);
    router.on(&submitPosting, Router::Changes);
    router.on(&feedback);
    router.on(&submitDetails, Router::Changes);
    router.on(&refundLog, Router::Grants);
}

} // namespace Server
