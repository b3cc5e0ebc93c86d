#pragma once

#include <algorithm>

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
    /// A row shown has gone, here and on the server: true when it was the last one shown, so that the list, empty now
    /// and with nothing left to scroll, asks for its first page again to show what came after it or that there is none.
    bool removed() {
        const bool wasLast = m_shown == 1;
        m_shown = std::max(0, m_shown - 1);
        return wasLast;
    }

private:
    int m_page = 1;
    int m_shown = 0;
    int m_lastCount = 0;
    bool m_atEnd = false;
};
