#pragma once

#include "core/Port.h"
#include "protocol/Common.h"

/// The places where quests are done. Home opens them.
class QuestDoors : public Port<QuestDoors> {
public:
    /// Whether the game has a place where quests of that kind are done.
    virtual bool canGo(QuestCompleteType) const { return false; }
    /// Closes the quests and opens that place.
    virtual void go(QuestCompleteType) { notAvailable(); }
};
