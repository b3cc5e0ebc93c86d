#pragma once

#include "engine/Routine.h"

#include <QObject>

#include <functional>

/// How many of a list's parts have been made, for a view that shows a part once its index is below the count: the
/// first ones at once, those out of view or under a cover one a frame over the frames that follow.
class MadeCount : public QObject {
    Q_OBJECT
public:
    /// `make` is called for each part as it comes to be made, in order, before the count tells that it grew.
    explicit MadeCount(std::function<void(int index)> make = {}, QObject* parent = nullptr);

    int count() const { return m_count; }
    int total() const { return m_total; }
    bool isComplete() const { return m_count >= m_total; }
    /// None of that many made, and the making over frames stopped.
    void reset(int total);
    /// A new total that keeps those already made below it, and lets go of the count of those above.
    void limit(int total);
    /// Makes those up to that count at once; it never shrinks, nor passes the total.
    void raise(int count);
    /// Makes the next one in each frame from the next, until all are made.
    Routine makeOverFrames();

signals:
    void changed();

private:
    std::function<void(int)> m_make;
    int m_count = 0;
    int m_total = 0;
};
