#pragma once

#include <QPointF>

/// Where and when a finger or the mouse went down: on the screen, and on the game clock.
struct Press {
    QPointF where;
    double at = -1e9;
};
