#pragma once

#include <QList>
#include <QSet>

#include <algorithm>
#include <optional>

/// How far a list has come that the server hands out a page at a time, page n holding the rows from
/// (n - 1) * Size on, and where it goes on from. A row that the learner takes out goes on the server too, and the rows
/// after it move up a place there: the list goes on from the page that holds its first row not yet shown and passes
/// over the rows of that page that it shows already, so that it neither skips a row nor shows one twice.
class PagedRows {
public:
    static constexpr int Size = 10;

    /// The page asked for last, counted from 1.
    int page() const { return m_page; }
    /// The last page brought no row that was not shown: there is nothing more to ask for.
    bool atEnd() const { return m_atEnd; }
    /// The last page came full, so that more may follow it.
    bool full() const { return m_lastCount >= Size; }

    /// Empty again, and the next page is the first.
    void restart() { *this = {}; }
    /// The page to ask for when the list comes to its end.
    int next() {
        m_page = m_shown / Size + 1;
        return m_page;
    }
    /// A page of `count` rows has come for the page asked for last: how many of its first rows are shown already, to
    /// be passed over.
    int arrived(int count) {
        const int skip = std::clamp(m_shown - (m_page - 1) * Size, 0, count);
        m_shown += count - skip;
        m_lastCount = count;
        m_atEnd = count == skip;
        return skip;
    }
    /// A row shown has gone, here and on the server, and the list shows `left` rows still: true when it was the last
    /// one, so that the list, empty now and with nothing left to scroll, asks for its first page again to show what
    /// came after it or that there is none. A list that leaves rows out as shown already counts them among the rows
    /// passed, so it may empty before the count says so.
    bool removed(qsizetype left) {
        const bool wasLast = m_shown == 1;
        m_shown = std::max(0, m_shown - 1);
        return wasLast || left == 0;
    }

private:
    int m_page = 1;
    int m_shown = 0;
    int m_lastCount = 0;
    bool m_atEnd = false;
};

/// The rows that a list shows already, by their ids, for a list whose server puts new rows at its top while the learner
/// pages through it: each row that comes in above pushes the rows after it a place down, so that the next page starts
/// with rows that the last one ended with. A page's rows pass through here, and only those not shown yet go on.
template <typename Id>
class ShownIds {
public:
    /// Of these rows, those not shown yet, which count as shown from now on. A row without an id always goes on.
    template <typename Row, typename IdOf>
    QList<Row> fresh(const QList<Row>& rows, IdOf idOf) {
        QList<Row> kept;
        for (const Row& row : rows) {
            if (const std::optional<Id> id = idOf(row)) {
                if (m_ids.contains(*id))
                    continue;
                m_ids.insert(*id);
            }
            kept.append(row);
        }
        return kept;
    }
    /// The list is empty again.
    void clear() { m_ids.clear(); }

private:
    QSet<Id> m_ids;
};

/// How far a list has come whose rows may rise in its server's order while the learner pages, as a friend who signs in
/// rises to the top of the most recently seen: each pushes the rows that it passes a place down, so that the next page
/// may hold only rows shown already, though more follow it. The page to ask for is counted from the rows shown, as a
/// row taken out moves those after it up a place; a full page that brings none new is passed over for the one after it
/// rather than taken for the end, while the server's count says that rows follow it and for a few pages in a row at
/// most, so that a server that hands out one page again and again ends the list. A row that rises past the rows shown
/// is found by a second pass, which each list places by its own order.
class RisingRows {
public:
    static constexpr int Size = PagedRows::Size;
    /// Full pages that bring none new passed over in a row, at most, before the list ends.
    static constexpr int MostPassedOver = 5;

    /// The last page was short and brought none new: there is nothing more to ask for.
    bool atEnd() const { return m_atEnd; }
    /// Empty again, and the next page is the first.
    void restart() { *this = {}; }
    /// The page to ask for, with `shown` rows shown.
    int next(int shown) {
        m_page = std::max(shown / Size + 1, m_passed + 1);
        return m_page;
    }
    /// The page asked for last came with `count` rows, `fresh` of them new to the list, of `total` rows that the server
    /// counts: true when the page after it is to be asked for at once, the list having had nothing new to show.
    bool arrived(int count, int fresh, int total) {
        const bool passOver = fresh == 0 && count >= Size && m_page * Size < total && m_passedInRow < MostPassedOver;
        m_passed = passOver ? m_page : 0;
        m_passedInRow = passOver ? m_passedInRow + 1 : 0;
        m_atEnd = fresh == 0 && !passOver;
        return passOver;
    }

    /// A row that rises from further down to above the rows shown is passed over by every page after it. A list that
    /// has come to its end with `rows` rows, fewer than the `total` that the server counts, goes through its pages once
    /// more to find them: the page to begin with, or 0 when there is none to look for or it has looked already.
    int lookAgain(qsizetype rows, int total) {
        if (!m_atEnd || m_hasLookedAgain || rows >= total)
            return 0;
        m_hasLookedAgain = true;
        return 1;
    }
    /// The page of the second pass came with `count` rows, and the list holds `rows` of `total` now: the page after it,
    /// or 0 once the list lacks none, the page came short or it was the last that the count holds.
    static int lookAgainAfter(int page, qsizetype count, qsizetype rows, int total) {
        return rows < total && count >= Size && page * Size < total ? page + 1 : 0;
    }

private:
    int m_page = 1;
    int m_passed = 0;      ///< The page passed over last, when it brought none new; the next is after it.
    int m_passedInRow = 0; ///< The pages passed over since the last that brought a new row.
    bool m_atEnd = false;
    bool m_hasLookedAgain = false; ///< The list's pages have been gone through once more.
};
