#pragma once

#include "core/Singleton.h"
#include "tables/readers/Rows.h"
#include "tables/readers/TableValue.h"

#include <functional>

/// A column of a CSV table and the member of the row that it fills.
template <class Row>
struct CsvColumn {
    template <class T>
    CsvColumn(const char* columnName, T Row::* member)
        : name(columnName),
          store([member](Row& row, const QString& cell) { row.*member = TableValue::parse<T>(cell); }) {}

    QString name;
    std::function<void(Row&, const QString&)> store;
};

template <class Row>
using CsvColumns = QList<CsvColumn<Row>>;

namespace Csv {

/// The cells of each line. Quotes protect commas and line breaks anywhere in a cell; carriage returns are dropped.
QList<QStringList> split(const QString& text);

/// Hands each line that has as many cells as the header to `readRow`. Logs a fault, stops there and returns false.
bool forEachRow(const QString& text,
                const std::function<void(const QStringList& header, const QStringList& cells)>& readRow);

} // namespace Csv

/// A table kept as comma-separated text. The row type names its columns; others are ignored.
///
///     struct Tier {
///         int index = 0;
///         static CsvColumns<Tier> columns() { return {{"index", &Tier::index}}; }
///     };
template <class Row>
class CsvTable {
public:
    /// Replaces the rows. On a fault it keeps those before the failing line and returns false.
    bool LoadText(const QString& text) {
        m_rows.clear();
        const CsvColumns<Row> columns = Row::columns();
        return Csv::forEachRow(text, [&](const QStringList& header, const QStringList& cells) {
            Row row;
            for (const CsvColumn<Row>& column : columns) {
                if (const qsizetype place = header.indexOf(column.name); place >= 0)
                    column.store(row, cells[place]);
            }
            appendRow(m_rows, std::move(row));
        });
    }

    const Rows<Row>& All() const { return m_rows; }

private:
    Rows<Row> m_rows;
};

/// The one table of a row type.
template <class Row>
class SharedCsvTable : public CsvTable<Row>, public NonMonoSingletonBase<SharedCsvTable<Row>> {};
