#pragma once

#include <QDateTime>

/// A time the game was away, out of sight. A desktop keeps the game running meanwhile, so that its timers go on; a
/// phone may freeze it, so that they fire late or not at all, and a machine that sleeps stops its clock too. What the
/// game still owes an absence is the part of it in which its timers did not run, so that neither way counts the time
/// away twice or not at all.
class Absence {
public:
    void begin();
    bool isOpen() const { return m_wallStart.isValid(); }
    /// Ends the absence and gives the whole seconds of it in which the game's timers did not run: none for a device
    /// clock put back meanwhile, and none when none is open.
    int end();

private:
    QDateTime m_wallStart;
    double m_clockStart = 0;
    double m_stillStart = 0;
};
