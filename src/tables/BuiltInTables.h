#pragma once

/// The reading of the built-in tables. Each function reads all its tables, and says whether all were read whole.
namespace TableManager {

/// The edition's store products, the quests, and the shop with what it sells.
bool ReadLocalSystemTables();
bool ReadCommonTables();

/// Both: every table but the strings and the courses. All that a server or a test needs.
bool readBuiltInTables();

} // namespace TableManager
