#include "core/PagedRows.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

/// A server's rows, newest first, handed out a page at a time by offset, and a list that shows them as they come.
struct Paging {
    QList<int> server;
    QList<int> shown;
    PagedRows rows;

    explicit Paging(int count) {
        for (int row = 0; row < count; ++row)
            server.append(row);
    }
    void load() {
        const QList<int> page = server.mid((rows.page() - 1) * PagedRows::Size, PagedRows::Size);
        shown += page.sliced(rows.arrived(int(page.size())));
    }
    void scrollToEnd() {
        if (!rows.atEnd()) {
            rows.next();
            load();
        }
    }
    /// Whether the list says that it has just emptied.
    bool remove(int value) {
        server.removeOne(value);
        shown.removeOne(value);
        return rows.removed(shown.size());
    }
};

TEST(PagedRows, RowsTakenOutAnywhereNeitherSkipNorRepeatTheRowsAfterThem) {
    struct Case {
        const char* what;
        int count;
        int loads; ///< pages shown before the removals
        QList<int> removed;
    };
    for (const Case& test : {Case{"one on the first page", 25, 2, {3}}, Case{"one on the last page shown", 25, 2, {14}},
                             Case{"a whole page's worth", 35, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                             Case{"from a list that came to its end", 12, 3, {11, 0}},
                             Case{"the last of a page that held exactly the rest", 20, 2, {19}}}) {
        Paging paging(test.count);
        paging.load();
        for (int load = 1; load < test.loads; ++load)
            paging.scrollToEnd();
        for (const int value : test.removed)
            paging.remove(value);
        for (int tries = 0; tries < 10 && !paging.rows.atEnd(); ++tries)
            paging.scrollToEnd();
        EXPECT_EQ(paging.shown, paging.server) << test.what;
        EXPECT_TRUE(paging.rows.atEnd()) << test.what;
    }
}

// With nothing left to scroll, an emptied list only shows the rest if it asks for its first page again.
TEST(PagedRows, TakingOutEveryRowShownSaysOnceThatTheListHasEmptiedAndItsFirstPageThenShowsTheRest) {
    struct Case {
        const char* what;
        int count;
        int loads;
    };
    for (const Case& test : {Case{"a full first page of more", 15, 1}, Case{"two pages of more", 27, 2},
                             Case{"all that there is", 7, 1}}) {
        Paging paging(test.count);
        paging.load();
        for (int load = 1; load < test.loads; ++load)
            paging.scrollToEnd();
        QList<bool> emptied;
        for (const int value : QList<int>(paging.shown))
            emptied.append(paging.remove(value));
        EXPECT_EQ(emptied.count(true), 1) << test.what;
        EXPECT_TRUE(emptied.last()) << test.what;

        paging.rows.restart();
        paging.load();
        for (int tries = 0; tries < 10 && !paging.rows.atEnd(); ++tries)
            paging.scrollToEnd();
        EXPECT_EQ(paging.shown, paging.server) << test.what;
    }
}

// A list that leaves rows out as shown already, by their ids, counts them among the rows passed but never shows them.
TEST(PagedRows, AListThatLeavesRowsOutSaysThatItHasEmptiedWhenItsLastRowShownGoes) {
    PagedRows rows;
    rows.arrived(PagedRows::Size);
    const int shown = PagedRows::Size - 2;
    for (int left = shown - 1; left > 0; --left)
        EXPECT_FALSE(rows.removed(left)) << left;
    EXPECT_TRUE(rows.removed(0));
}

TEST(PagedRows, ARestartAsksForTheFirstPageAndAFullPageSaysMoreMayFollow) {
    Paging paging(10);
    paging.load();
    EXPECT_TRUE(paging.rows.full());
    EXPECT_FALSE(paging.rows.atEnd());
    EXPECT_EQ(paging.rows.next(), 2);
    paging.load();
    EXPECT_FALSE(paging.rows.full());
    EXPECT_TRUE(paging.rows.atEnd());
    paging.rows.restart();
    EXPECT_EQ(paging.rows.page(), 1);
    EXPECT_FALSE(paging.rows.atEnd());
}

// The server pages newest first by place, and rows come in above between pages: each pushes one shown into the next.
TEST(ShownIds, RowsThatComeInAboveBetweenPagesLeaveEveryRowShownOnceAndARowWithoutAnIdAlwaysShows) {
    struct Case {
        const char* what;
        int arriving; ///< before the second page
    };
    for (const Case& test : {Case{"none", 0}, Case{"one", 1}, Case{"a whole page's worth", 10}}) {
        QList<int> server; // the newest first
        for (int row = 25; row > 0; --row)
            server.append(row);
        ShownIds<int> ids;
        const auto idOf = [](int row) { return std::optional(row); };
        QList<int> shown = ids.fresh(server.mid(0, PagedRows::Size), idOf);
        for (int row = 0; row < test.arriving; ++row)
            server.prepend(100 + row);
        for (int page = 2; page <= 4; ++page)
            shown += ids.fresh(server.mid((page - 1) * PagedRows::Size, PagedRows::Size), idOf);
        EXPECT_EQ(shown, server.sliced(test.arriving)) << test.what;
    }
    ShownIds<int> ids;
    const auto idOf = [](int row) { return std::optional(row); };
    EXPECT_EQ(ids.fresh(QList<int>{7, 7}, [](int) { return std::optional<int>(); }), QList<int>({7, 7}));
    EXPECT_EQ(ids.fresh(QList<int>{7, 8}, idOf), QList<int>({7, 8}));
    EXPECT_EQ(ids.fresh(QList<int>{8, 9}, idOf), QList<int>({9}));
    ids.clear();
    EXPECT_EQ(ids.fresh(QList<int>{8}, idOf), QList<int>({8})) << "an emptied list shows it again";
}

// The server pages by place, and rows not shown yet rise to its top between pages, or rows shown are taken out: the
// list pages to its end and then once more through its pages.
TEST(RisingRows, RowsRisingOrTakenOutBetweenPagesLeaveNoRowOut) {
    struct Case {
        const char* what;
        int count;
        QList<int> rising;  ///< after the first page, each to the top
        QList<int> removed; ///< after the first page, of those shown
    };
    for (const Case& test :
         {Case{"none", 25, {}, {}}, Case{"one", 30, {14}, {}}, Case{"three", 45, {12, 15, 33}, {}},
          Case{"a whole page's worth", 40, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}},
          Case{"one risen and one taken out", 30, {25}, {2}}, Case{"a list of exactly two pages", 20, {15}, {}}}) {
        QList<int> server;
        for (int row = 0; row < test.count; ++row)
            server.append(row);
        QList<int> shown;
        RisingRows rows;
        int asked = 0;
        const auto load = [&](int page) {
            ++asked;
            const QList<int> rowsOfPage = server.mid((page - 1) * RisingRows::Size, RisingRows::Size);
            int fresh = 0;
            for (const int row : rowsOfPage)
                if (!shown.contains(row)) {
                    shown.append(row);
                    ++fresh;
                }
            return rows.arrived(int(rowsOfPage.size()), fresh, int(server.size()));
        };
        load(1);
        for (const int row : test.rising)
            server.move(server.indexOf(row), 0);
        for (const int row : test.removed) {
            server.removeOne(row);
            shown.removeOne(row);
        }
        while (!rows.atEnd() && asked < 20)
            while (load(rows.next(int(shown.size()))) && asked < 20) {
            }
        // A row that rose past those shown is found by going through the pages once more.
        const int first = rows.lookAgain(shown.size(), int(server.size()));
        for (int page = first; page != 0 && asked < 40;) {
            ++asked;
            const QList<int> rowsOfPage = server.mid((page - 1) * RisingRows::Size, RisingRows::Size);
            for (const int row : rowsOfPage)
                if (!shown.contains(row))
                    shown.append(row);
            page = RisingRows::lookAgainAfter(page, rowsOfPage.size(), shown.size(), int(server.size()));
        }
        if (first != 0)
            EXPECT_EQ(rows.lookAgain(shown.size() - 1, int(server.size())), 0) << test.what << ": once a list";
        QList<int> expected = server;
        std::ranges::sort(shown);
        std::ranges::sort(expected);
        EXPECT_EQ(shown, expected) << test.what;
        EXPECT_TRUE(rows.atEnd()) << test.what;
    }
}

// A server that hands out its first page whatever page is asked for: the list ends after a few requests, by the
// server's count where it is honest and by the pages passed over in a row where it is not.
TEST(RisingRows, AServerThatRepeatsItsPageEndsTheList) {
    for (const auto [total, mostAsked] : {std::pair{45, 5}, std::pair{1'000'000, 2 + RisingRows::MostPassedOver}}) {
        RisingRows rows;
        rows.arrived(RisingRows::Size, RisingRows::Size, total);
        int asked = 1;
        while (!rows.atEnd() && asked < 100) {
            ++asked;
            EXPECT_EQ(rows.next(RisingRows::Size), asked) << "each page passed over leads to the one after it";
            rows.arrived(RisingRows::Size, 0, total);
        }
        EXPECT_TRUE(rows.atEnd()) << total;
        EXPECT_EQ(asked, mostAsked) << total;
    }
}

} // namespace
