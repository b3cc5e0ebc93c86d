#pragma once

#include <QDateTime>

/// A time the game was away, out of sight. A phone may freeze the game meanwhile, so that its clock stands still;
/// a desktop keeps it running, so that its timers go on. What the game still owes an absence is the part of it that
/// its clock did not run, so that neither way counts the time away twice.
class Absence {
public:
    void begin();
    bool isOpen() const { return m_wallStart.isValid(); }
    /// Ends the absence and gives the whole seconds that the game's clock stood still during it: none for a clock
    /// put back meanwhile, and none when none is open.
    int end();

private:
    QDateTime m_wallStart;
    double m_clockStart = 0;
};
