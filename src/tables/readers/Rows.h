#pragma once

#include <QList>

#include <algorithm>
#include <iterator>
#include <memory>
#include <ranges>

/// The rows of a table, in file order. They are shared, so one that a caller keeps outlives a new read of its table.
template <class Row>
using Rows = QList<std::shared_ptr<const Row>>;

template <class Row>
void appendRow(Rows<Row>& rows, Row row) {
    rows.append(std::make_shared<const Row>(std::move(row)));
}

/// The first row that passes the test, or null.
template <class RowPtr, class Test>
RowPtr firstRow(const QList<RowPtr>& rows, Test test) {
    const auto found = std::ranges::find_if(rows, [&](const RowPtr& row) { return test(*row); });
    return found == rows.end() ? nullptr : *found;
}

/// The first row whose member has that value, or null.
template <class RowPtr, class Member, class Value>
RowPtr firstRow(const QList<RowPtr>& rows, Member member, const Value& value) {
    return firstRow(rows, [&](const auto& row) { return std::invoke(member, row) == value; });
}

template <class RowPtr, class Test>
RowPtr lastRow(const QList<RowPtr>& rows, Test test) {
    const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const RowPtr& row) { return test(*row); });
    return found == rows.rend() ? nullptr : *found;
}

template <class RowPtr, class Test>
QList<RowPtr> rowsWhere(const QList<RowPtr>& rows, Test test) {
    QList<RowPtr> found;
    std::ranges::copy_if(rows, std::back_inserter(found), [&](const RowPtr& row) { return test(*row); });
    return found;
}

template <class RowPtr, class Member, class Value>
QList<RowPtr> rowsWhere(const QList<RowPtr>& rows, Member member, const Value& value) {
    return rowsWhere(rows, [&](const auto& row) { return std::invoke(member, row) == value; });
}
