#pragma once

class BuildingManager;

/// What is done each time that the learner comes home.
namespace HomeChores {

/// Guides, pushes, reminders, popups and event icons, once the rows stand.
void run(BuildingManager& home);
/// Now and then after a fresh start, shows today's recommended learners to one who has few friends.
void offerRecommendedLearners(BuildingManager& home);

} // namespace HomeChores
