#pragma once

class BuildingManager;

/// The bits of the building information's flag word.
enum class BuildingFlag { Battle = 1, QuizAndExam = 2, ChallengeEvent = 4, ChallengeEventReward = 5, NewChallenge = 6 };

bool hasBuildingFlag(BuildingFlag flag);

namespace BuildingRows {

/// Decides which rows the building has, and makes them from the top down.
void build(BuildingManager& home);

} // namespace BuildingRows
