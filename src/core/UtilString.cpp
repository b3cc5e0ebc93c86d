/*
 * Computes the ranking countdowns, the store link, the request version and the marked-up answers.
 * Each countdown takes the present from rankingNow() once, picks the day on which the period ends,
 * and leaves the subtraction to timeUntil(). Both forms of GenerateWrongAnswerColorfulString()
 * compare position by position and let marked() wrap what differs.
 */
#include "core/UtilString.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/UtilApp.h"
#include "core/WallClock.h"

namespace {

QDateTime rankingNow() {
    const bool isKorea = AppConfig::Instance().CountryType == CountryType::Korea;
    return isKorea ? WallClock::now() : WallClock::toServiceTime(WallClock::utcNow());
}

/// By the clock's face, whatever summer time does in between.
std::chrono::seconds timeUntil(const QDateTime& now, QDate day) {
    // Whole days up to the target, less the time already gone today: from Saturday 18:00 to Monday
    // is 2 days - 18 hours = 30 hours.
    return std::chrono::days(now.date().daysTo(day)) - std::chrono::seconds(QTime(0, 0).secsTo(now.time()));
}

QDate firstOfMonth(QDate date) {
    return {date.year(), date.month(), 1};
}

QString marked(const QString& text, bool isWrong, const QString& color) {
    return isWrong ? format("[{0}]{1}[-]", color, text) : text;
}

} // namespace

namespace UtilString {

std::chrono::seconds GetWeeklyRankingRemainTime() {
    const QDateTime now = rankingNow();
    // Qt counts Monday as 1 and Sunday as 7, so this adds 7 days on a Monday and 1 on a Sunday.
    // The target is never today, and the result stays above zero.
    return timeUntil(now, now.date().addDays(Qt::Sunday + 1 - now.date().dayOfWeek()));
}

std::chrono::seconds GetSeasonRankingRemainTime() {
    const QDateTime now = rankingNow();
    // Seasons begin in odd months: March leads to May by two months, April by one. November and
    // December both run over into January.
    return timeUntil(now, firstOfMonth(now.date()).addMonths(now.date().month() % 2 == 1 ? 2 : 1));
}

std::chrono::seconds GetMonthRankingRemainTime() {
    const QDateTime now = rankingNow();
    return timeUntil(now, firstOfMonth(now.date()).addMonths(1));
}

QString RankingRemainDay() {
    using namespace std::chrono;
    const seconds left = GetWeeklyRankingRemainTime();
    // Must go from the largest unit to the smallest, as the first that fits at least once wins.
    // The rest is cut off: 47 hours read "1 day left", and under a minute no unit fits.
    const std::pair<seconds, const char*> units[] = {{days(1), "day"}, {hours(1), "hour"}, {minutes(1), "minute"}};
    for (const auto& [length, name] : units) {
        if (const auto count = left / length; count > 0)
            return ::format("{0} {1}{2} left", count, name, count > 1 ? "s" : "");
    }
    return "Ranking Reset...";
}

QString GetAppStoreUrl() {
    return GetGooglePlayUrl();
}

QString GetGooglePlayUrl() {
    return "market://details?id=" + UtilApp::packageName();
}

QString GetPacketVersion() {
    const AppConfig& config = AppConfig::Instance();
    if (config.AndroidStoreType != AndroidStoreType::GooglePlay)
        return {};
    return config.StartConfigAsset.GoogleServerVersion().trimmed();
}

QString GenerateWrongAnswerColorfulString(const QStringList& examples, const QStringList& userAnswers,
                                          const QString& wrongColorString) {
    // With different counts the words cannot be paired, so the answer comes back unmarked, joined
    // without blanks.
    if (examples.size() != userAnswers.size())
        return userAnswers.join(QString());
    QString text;
    for (qsizetype i = 0; i < examples.size(); ++i)
        text += marked(userAnswers[i], userAnswers[i] != examples[i], wrongColorString) + ' ';
    return text;
}

QString GenerateWrongAnswerColorfulString(const QString& correctAnswer, const QString& userAnswer,
                                          const QString& wrongColorString) {
    // Letters are paired by position, so one missing letter would shift all that follow; such an
    // answer is returned unmarked.
    if (correctAnswer.size() != userAnswer.size())
        return userAnswer;
    QString text;
    // Each wrong letter is wrapped separately, even next to another one.
    for (qsizetype i = 0; i < userAnswer.size(); ++i)
        text += marked(userAnswer[i], userAnswer[i] != correctAnswer[i], wrongColorString);
    return text;
}

} // namespace UtilString
