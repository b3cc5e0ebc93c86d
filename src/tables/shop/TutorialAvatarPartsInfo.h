#pragma once

#include "tables/ItemTable.h"

/// A part that a new learner may choose for the first avatar, and the table of them.
struct TutorialAvatarPartsInfo {
    static bool LoadCSV(const QString& data);
    static Rows<TutorialAvatarPartsInfo> GetPartsInfosByItemKind(::ItemKind type);
    /// The items of those rows, in display order; null where the item table lacks one.
    static Rows<ItemInfo> GetInfosByItemKind(::ItemKind type);
    static CsvColumns<TutorialAvatarPartsInfo> columns();

    ::ItemKind ItemKind() const;

    QString Kind;
    int ItemIndex = 0;
    int Order = 0;
};
