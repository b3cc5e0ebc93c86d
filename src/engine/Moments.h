#pragma once

#include <QFile>
#include <QHash>
#include <QString>

#include <atomic>

class QQuickWindow;
class Wait;

/// The moments by which a measuring run times the game. They are kept only when the environment variable
/// LUMORA_MOMENTS names a file; the game itself never reads them.
///
/// Each moment is appended to the file as a line "name nanoseconds", on the steady clock that every process on the
/// machine shares, so that another process can set it against the moment at which it started this one. A wait that
/// the game's rules prescribe is a line "wait name start end".
class Moments {
public:
    Moments();

    bool isOn() const { return m_isOn; }

    static qint64 now();
    void mark(const QString& name);
    /// When the moment of that name was last marked, or 0.
    qint64 last(const QString& name) const { return m_last.value(name); }

    /// Marks a wait that the rules prescribe, starting now, and gives it.
    Wait prescribedWait(const QString& name, double seconds);

    /// Marks the window's first frame, and counts the time spent drawing it from then on.
    void watch(QQuickWindow& window);
    /// Time spent so far drawing, and blocked on the main thread in sends that wait for their answer.
    qint64 drawingTime() const { return m_drawing; }
    qint64 blockedTime() const { return m_blocked; }
    void addBlockedTime(qint64 nanoseconds) { m_blocked += nanoseconds; }

private:
    void write(const QString& line);

    bool m_isOn = false;
    QFile m_file;
    QHash<QString, qint64> m_last;
    qint64 m_drawingSince = 0;
    qint64 m_drawing = 0;
    std::atomic<qint64> m_blocked = 0;
};
