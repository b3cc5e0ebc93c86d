#pragma once

#include <QString>

#include <functional>

class QObject;

/// The time left until the weekly rankings start anew: "2 days 5 h".
QString weeklyRemainText();

/// One reading of the weekly rankings' countdown.
struct RankingWeekReading {
    QString remainText;
    /// A new week began since the reading before.
    bool hasTurned = false;
};

/// Reads the time left in the rankings' week. `weekEnd` holds the end of the week read before, in seconds since 1970,
/// or 0 before the first reading, and is moved on. `next` is called as the next hour of the time left passes, or in
/// its last hour the next minute, while `owner` lives.
RankingWeekReading readRankingWeek(const QObject* owner, qint64& weekEnd, std::function<void()> next);
