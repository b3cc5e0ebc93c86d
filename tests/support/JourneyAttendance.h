#pragma once

#include "support/Journey.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

/// A learner who comes back to home on another day, where the day's attendance opens on arrival. The game's clock and
/// the server's move together.
class AttendanceJourney : public Journey {
protected:
    /// The Korean edition's attendance offers a bonus for watching an ad.
    enum class Edition { English, Korean };

    /// Signs in at that time. The Korean edition leaves out its welcome notice, which would open before the attendance.
    explicit AttendanceJourney(const QDateTime& time, Edition edition = Edition::English);

    void setClocks(const QDateTime& time);
    /// Quits the game, does what `whileAway` says, and comes back at that time to the attendance that home opens.
    void comeBack(const QDateTime& time, const std::function<void()>& whileAway = {});

    qint64 m_learner = 0;

private:
    QStringList m_arguments;
};
