#pragma once

#include "tables/readers/LazyCsvRow.h"

/// A country that a learner can give as nationality, and the table of them.
struct NationInfo : LazyCsvRow<NationInfo> {
    /// Loads the table unless that is done. The lookups do so themselves.
    static void LoadCSV() { rows(); }
    /// The last row stands for an unknown country and is not offered for choice.
    static Rows<NationInfo> All() { return rows(); }
    // Both match exactly, and answer with the United States if nothing does.
    static std::shared_ptr<const NationInfo> GetNationInfoByTwoCode(const QString& twoCode);
    static std::shared_ptr<const NationInfo> GetNationInfoByName(const QString& name);

    static QString resourceName() { return "NationInfo"; }
    static CsvColumns<NationInfo> columns();

    QString Name;
    QString TwoCode;
    QString ThreeCode;
};
