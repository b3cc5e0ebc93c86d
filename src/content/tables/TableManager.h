#pragma once

#include "engine/Routine.h"
#include "tables/BuiltInTables.h"

/// Fills the tables: at start-up from what is built in, and later from the server and the content network.
namespace TableManager {

/// The strings and every built-in table. With `refresh`, the server is asked for its strings.
void ReadAllTables(bool refresh);
/// Reads every table as ReadAllTables(false) does, unless they were last read for the interface language and the
/// edition of now: nothing else chooses what they hold, so reading them again would bring back what is there.
void ReadAllTablesUnlessCurrent();
void ReadLocalStringTables(bool refresh);
bool IsCompleteReadTables();
void SetCompleteReadTables(bool isComplete);

/// Asks the server for the course table and makes the courses' quiz quests. An answer that cannot be read leads to
/// the retry box.
void ReadContentsTable();
/// Whether the latest request for the course table has been answered.
bool IsCompleteReadContents();

// These fetch a newer copy of a table while `owner` lives. Without a usable one, the built-in copy is used.
Routine GetPlacementLearningInfo(const QObject* owner);
Routine GetBootcampCardInfo(const QObject* owner);

/// The address of a file that all editions share, by its path from the root of the content network.
QString cloudAddress(const QString& path);

} // namespace TableManager
