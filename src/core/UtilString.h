#pragma once

#include <QStringList>

#include <chrono>

/// Countdowns, links and marked answers. Those that are translated are in tables/LocalizedTexts.h.
namespace UtilString {

/// The time until next Monday begins: by the device's clock in Korea, and in UTC+9 elsewhere.
std::chrono::seconds GetWeeklyRankingRemainTime();
/// Likewise until the next season (January, March, May and so on), and until the next month.
std::chrono::seconds GetSeasonRankingRemainTime();
std::chrono::seconds GetMonthRankingRemainTime();

/// The weekly countdown in English: "3 days left".
QString RankingRemainDay();

/// This app's page in the store.
QString GetAppStoreUrl();
QString GetGooglePlayUrl();

/// The version that requests carry.
QString GetPacketVersion();

/// The learner's words, with those that differ from the card's examples marked "[colour]word[-]".
QString GenerateWrongAnswerColorfulString(const QStringList& examples, const QStringList& userAnswers,
                                          const QString& wrongColorString);
/// The same letter by letter.
QString GenerateWrongAnswerColorfulString(const QString& correctAnswer, const QString& userAnswer,
                                          const QString& wrongColorString);

} // namespace UtilString
