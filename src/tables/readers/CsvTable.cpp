/*
 * Cuts comma-separated text into cells in a single pass, then feeds the lines after the header to
 * a callback, which may throw TableError to end the reading.
 */
#include "tables/readers/CsvTable.h"

#include <QtDebug>

QList<QStringList> Csv::split(const QString& text) {
    // The added line break closes a last line that has none, and keeps the look at the next
    // character below inside the text.
    const QString source = text + u'\n';
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    bool isQuoted = false;
    for (qsizetype at = 0; at < source.size(); ++at) {
        const QChar character = source[at];
        if (character == u'"') {
            // Within quotes a doubled quote stands for one, so "a""b" gives a"b.
            if (isQuoted && source[at + 1] == u'"')
                cell += source[++at];
            else
                isQuoted = !isQuoted;
        } else if (!isQuoted && (character == u',' || character == u'\n')) {
            cells.append(std::exchange(cell, {}));
            if (character == u'\n')
                lines.append(std::exchange(cells, {}));
        } else if (character != u'\r') {
            cell += character;
        }
    }
    return lines;
}

bool Csv::forEachRow(const QString& text, const std::function<void(const QStringList&, const QStringList&)>& readRow) {
    const QList<QStringList> lines = split(text);
    const QStringList header = lines.value(0);
    const bool repeatsColumn = QStringList(header).removeDuplicates() > 0;
    try {
        for (const QStringList& cells : lines.mid(1)) {
            // Also drops blank lines if the table has several columns: a text that ends in a line
            // break yields a last line with one empty cell.
            if (cells.size() != header.size())
                continue;
            if (repeatsColumn)
                throw TableError("a column is named twice");
            readRow(header, cells);
        }
        return true;
    } catch (const TableError& error) {
        qInfo() << "Table" << header << "stopped -" << error.what();
        return false;
    }
}
