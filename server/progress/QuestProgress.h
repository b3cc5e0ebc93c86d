#pragma once

#include "protocol/Login.h"

namespace Server {

/// Announced by a domain whose operation the learner's quests count: a lesson, a quiz, an exam.
struct QuestProgress {
    QuestCompleteType kind{};
    int amount = 1;
};

/// Announced when the learner passes a quiz over a unit: the classroom's, or a game of the quiz list.
struct UnitQuizPassed {};

/// Announced by an event that shows quests of the quest table, for the quests domain to give their records, in the
/// same order. An index that is no event quest gives null.
struct EventQuestRecords {
    QList<int> questIndexes;
    QList<QuestInfoPtr> records;
};

struct Learner;

/// Announced when the learner's loyalty points grow: the loyalty domain pays the levels reached.
struct LoyaltyPointsEarned {
    int before = 0;
    int after = 0;
};

/// Whether the learner collects loyalty points: only learners of English in Korea have loyalty levels.
bool collectsLoyaltyPoints(const Learner& learner);

} // namespace Server
