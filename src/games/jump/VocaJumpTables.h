#pragma once

#include "tables/readers/CsvTable.h"

/// The word-jump game's constants for scoring, speed and fever: the first row of its table counts.
struct VocaJumpInfo {
    int BasicPoint = 0;           ///< Of a block with one missing letter; also what each word adds to the gauge.
    int ExtraPoint = 0;           ///< For each missing letter beyond the first.
    int DifficultyCheckCount = 1; ///< Words a level.
    int BasicSpeed = 0;           ///< Drift in units a second at speed level 0.
    int IncreaseSpeed = 0;        ///< Added for each speed level.
    int FeverPoint = 0;           ///< The gauge's maximum.
    int FeverDuration = 0;        ///< Seconds.

    static CsvColumns<VocaJumpInfo> columns();
    /// An empty row if the table has none.
    static std::shared_ptr<const VocaJumpInfo> GetVocaJumpInfoTable();
};

/// The speed step and the missing letters of one level.
struct VocaJumpLevelInfo {
    int DifficultyLevel = 0;
    int SpeedLevel = 0;
    int Blank = 0;

    static CsvColumns<VocaJumpLevelInfo> columns();
    /// A level past the table's last keeps the last row.
    static std::shared_ptr<const VocaJumpLevelInfo> GetVocaJumpLevelTable(int level);
};
