#pragma once

#include <QString>

/// Small settings that outlive a run, in one file of the data folder. Changes reach the disk on Save(), a moment
/// after they are made, on pause and at exit; the file is always whole. A key that is absent, or holds another
/// type, reads as the default. Main thread only. The game's own keys are formed by UtilPlayerPrefs.
namespace Preferences {

int GetInt(const QString& key, int defaultValue = 0);
float GetFloat(const QString& key, float defaultValue = 0);
QString GetString(const QString& key, const QString& defaultValue = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

bool HasKey(const QString& key);
void DeleteKey(const QString& key);
/// Deletes `from`, and puts its value, of whatever type, under `to` unless `to` has one already.
void MoveKey(const QString& from, const QString& to);
void DeleteAll();

/// Writes the changes now. False, with a warning, if that failed; they are then tried again with the next.
bool Save();

} // namespace Preferences
