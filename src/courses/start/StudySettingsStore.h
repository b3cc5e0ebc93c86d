#pragma once

#include "protocol/Forward.h"

#include <QString>

/// Keeps each course's study settings in the preferences, and moves them in and out of ReadyLearningInfo. Settings
/// for a list of cards from any course (the scope All) are never stored.
namespace StudySettingsStore {

/// A course with nothing stored, or nothing readable, gets the defaults.
void Load(ContentsType contentsType);
void Save(ContentsType contentsType);
void SetDefaultInfo(ContentsType contentsType);

/// The settings in force, for a log.
QString ToString();

} // namespace StudySettingsStore
