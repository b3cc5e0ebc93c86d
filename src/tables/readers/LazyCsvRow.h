#pragma once

#include "tables/readers/CsvTable.h"
#include "tables/readers/TableResource.h"

/// Base of a row type that keeps its own table and reads the built-in copy, `Row::resourceName()`, when first asked.
template <class Row>
class LazyCsvRow {
public:
    /// Replaces the rows, unless the table is loaded and `isForce` is off. A text with a fault or without rows changes
    /// nothing and gives false.
    static bool LoadCSV(const QString& text, bool isForce = false) {
        Table& table = Table::Instance();
        if (table.isLoaded && !isForce)
            return true;
        // Any text reads as a table of one column, a hotspot's sign-in page included.
        if (!text.section(u'\n', 0, 0).contains(Row::columns().first().name))
            return false;
        CsvTable<Row> parsed;
        if (!parsed.LoadText(text) || parsed.All().isEmpty())
            return false;
        table.rows = parsed.All();
        table.isLoaded = true;
        return true;
    }

    /// Goes back to the built-in copy.
    static void LoadLocalData() { LoadCSV(TableResource::text(Row::resourceName()), true); }

protected:
    static Rows<Row>& rows() {
        if (!Table::Instance().isLoaded)
            LoadLocalData();
        return Table::Instance().rows;
    }

private:
    struct Table : NonMonoSingletonBase<Table> {
        Rows<Row> rows;
        bool isLoaded = false;
    };
};
