#pragma once

#include "engine/Routine.h"

/// Fetches the published set of tables. The game plays from its built-in tables and starts none of this.
namespace TableManager {

/// Counts the tables as read if the version note holds a number.
Routine LoadVersion(const QObject* owner);
/// Brings that version of the table bundle into the file cache; the tables count as unread meanwhile.
Routine LoadResource(const QObject* owner, quint32 version);
void DownloadError(const QString& text);

} // namespace TableManager
