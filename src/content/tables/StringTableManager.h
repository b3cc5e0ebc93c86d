#pragma once

#include "core/Callback.h"
#include "core/Language.h"

/// Fills the string table: with the built-in texts, and over them the server's copy for the interface language, which
/// is kept in the file cache.
namespace StringTableManager {

/// False from the start of Init() until its source has been read.
bool IsComplete();
/// The version of the cached copy; empty if there is none.
QString LocalStringVersion();

/// Reads what the device has or, with `refresh`, asks the server.
void Init(LanguageType uiLanguageType, LanguageType subLanguageType, bool refresh);

/// Asks for a copy newer than that version, by default the cached one. `callback` runs once the answer is applied.
void GetServerData(const QString& version = {}, Callback<> callback = {});

} // namespace StringTableManager
