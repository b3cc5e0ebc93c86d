#pragma once

#include "tables/readers/CsvTable.h"

/// One tier of the learner's card collection, and the table of them.
struct CardTierTable {
    static bool LoadCSV(const QString& data);
    /// The tier of that number; the first for a lower number and the last for a higher one. Null without rows.
    static std::shared_ptr<const CardTierTable> GetCardTier(int index);
    static CsvColumns<CardTierTable> columns();

    int index = 0;
    int CardCount = 0; ///< The number of collected cards that completes the tier.
    QString Icon;
    QString IconText;
    QString TitleString;
    QString TextColor;
};
