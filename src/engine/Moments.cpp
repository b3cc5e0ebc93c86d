/*
 * Appends named moments and prescribed waits to a file, and adds up the processor time between a
 * window's synchronising and its frame swap. The constructor decides once whether it is on; if
 * not, mark() and watch() do nothing and prescribedWait() gives the plain wait.
 */
#include "engine/Moments.h"

#include "engine/Routine.h"
#include "engine/ThreadTime.h"

#include <QQuickWindow>

#include <chrono>

Moments::Moments() {
    const QString path = qEnvironmentVariable("LUMORA_MOMENTS");
    if (path.isEmpty())
        return;
    m_file.setFileName(path);
    // Unbuffered, so that lines already written are not lost in this process if it dies.
    m_isOn = m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    if (!m_isOn)
        qWarning("The moments cannot be written to %s", qPrintable(path));
}

qint64 Moments::now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Moments::mark(const QString& name) {
    if (!m_isOn)
        return;
    // Read before writing, so the moment does not include the cost of its own line.
    const qint64 time = now();
    m_last.insert(name, time);
    write(name + ' ' + QString::number(time));
}

Wait Moments::prescribedWait(const QString& name, double seconds) {
    if (m_isOn) {
        const qint64 start = now();
        // A wait of 0.5 seconds ends 500000000 nanoseconds after its start.
        write(QString("wait %1 %2 %3").arg(name).arg(start).arg(start + qint64(seconds * 1e9)));
    }
    return ::seconds(seconds);
}

void Moments::watch(QQuickWindow& window) {
    if (!m_isOn)
        return;
    // Synchronising the scene graph begins the drawing; polishing the items, which comes before, is the game's work.
    // Drawing and blocking sends are counted in the main thread's processor time, as its work is.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [this] { m_drawingSince = threadTime(); },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [this] {
            // The exchange below sets this back to 0, so a swap without a synchronising before it
            // adds nothing.
            if (m_drawingSince == 0)
                return;
            if (!m_last.contains("first_frame"))
                mark("first_frame");
            m_drawing += threadTime() - std::exchange(m_drawingSince, 0);
        },
        Qt::DirectConnection);
}

void Moments::write(const QString& line) {
    if (m_file.isOpen())
        m_file.write((line + '\n').toUtf8());
}
