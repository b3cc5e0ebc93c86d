#include "server/WritersTurn.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Server::Database;

/// A file with a table of numbers, a connection for the writers and one to look with.
struct Fixture {
    QTemporaryDir folder;
    Database writer{folder.filePath("turns.sqlite")};
    Database looker{folder.filePath("turns.sqlite")};
    Server::WritersTurn turn;

    Fixture() {
        writer.run("CREATE TABLE numbers (n INTEGER PRIMARY KEY)");
        writer.run("CREATE TABLE parents (n INTEGER PRIMARY KEY)");
        writer.run("CREATE TABLE children (n INTEGER REFERENCES parents DEFERRABLE INITIALLY DEFERRED)");
    }

    /// On a connection of the caller's own.
    bool isCommitted(int n) {
        return Database(folder.filePath("turns.sqlite")).exists("SELECT 1 FROM numbers WHERE n = ?", n);
    }

    /// Holds the turn until the writes of `count` threads wait behind it, so that those are run together, and gives
    /// what became of each: 1 answered and committed, 0 answered with nothing, -1 thrown,
    /// -3 thrown while the turn still held the connection.
    std::vector<int> together(int count, const std::function<bool(Database&, int)>& write) {
        std::vector<int> outcomes(static_cast<size_t>(count));
        std::latch inside(1);
        std::latch started(count);
        {
            std::vector<std::jthread> threads;
            threads.reserve(static_cast<size_t>(count));
            std::jthread holder([&] {
                turn.write(writer, [&](Database&) {
                    inside.count_down();
                    started.wait();
                    std::this_thread::sleep_for(300ms); // for the last of them to be queued
                    return true;
                });
            });
            inside.wait();
            for (int n = 0; n < count; ++n) {
                threads.emplace_back([&, n] {
                    started.count_down();
                    try {
                        bool isAnswered = false;
                        turn.write(writer, [&](Database& db) { return isAnswered = write(db, n); });
                        // Answered only once it is in the file for every other connection.
                        outcomes[size_t(n)] = isAnswered ? (isCommitted(n) ? 1 : -2) : 0;
                    } catch (const std::exception&) {
                        // Refused only once the turn has let the connection go: with a database in memory the
                        // caller goes on on that same connection at once.
                        outcomes[size_t(n)] = writer.isInTransaction() ? -3 : -1;
                    }
                });
            }
        }
        return outcomes;
    }

    QList<int> numbers() { return looker.column<int>("SELECT n FROM numbers ORDER BY n"); }
};

struct Failed : std::runtime_error {
    Failed() : std::runtime_error("failed") {}
};

TEST(WritersTurn, WritesRunTogetherAreEachAnsweredAfterTheCommitAndAFailedOneIsUndoneAlone) {
    Fixture fixture;
    const std::vector<int> outcomes = fixture.together(12, [](Database& db, int n) {
        db.run("INSERT INTO numbers VALUES (?)", n);
        if (n % 3 == 1)
            throw Failed();
        return n % 3 != 2; // nothing to answer: undone
    });
    EXPECT_THAT(outcomes, testing::ElementsAre(1, -1, 0, 1, -1, 0, 1, -1, 0, 1, -1, 0));
    EXPECT_THAT(fixture.numbers(), testing::ElementsAre(0, 3, 6, 9));
}

TEST(WritersTurn, WhenOneEndsTheWholeTransactionTheOthersRunAgain) {
    Fixture fixture;
    std::atomic<int> runs = 0;
    std::atomic<int> failing = -1;
    // The threads queue in no fixed order: the write that runs last ends the transaction, so that the others have
    // run before it in the same one.
    const std::vector<int> outcomes = fixture.together(6, [&](Database& db, int n) {
        db.run("INSERT INTO numbers VALUES (?)", n);
        if (++runs == 6) {
            failing = n;
            db.run("ROLLBACK"); // as SQLite does by itself after some failures
            throw Failed();
        }
        return true;
    });
    ASSERT_GE(failing, 0);
    QList<int> kept;
    for (int n = 0; n < 6; ++n) {
        // The one that failed may hear so while the others run again on the connection.
        if (n == failing) {
            EXPECT_THAT(outcomes[size_t(n)], testing::AnyOf(-1, -3));
        } else {
            EXPECT_EQ(outcomes[size_t(n)], 1) << n;
            kept.append(n);
        }
    }
    EXPECT_EQ(fixture.numbers(), kept);
    EXPECT_GT(runs, 6);
}

TEST(WritersTurn, AFailedCommitAnswersNoneOfItsWrites) {
    Fixture fixture;
    const std::vector<int> outcomes = fixture.together(4, [](Database& db, int n) {
        db.run("INSERT INTO numbers VALUES (?)", n);
        if (n == 2)
            db.run("INSERT INTO children VALUES (?)", n); // no such parent: refused at the commit
        return true;
    });
    EXPECT_THAT(outcomes, testing::Each(-1));
    EXPECT_THAT(fixture.numbers(), testing::IsEmpty());

    // The turn goes on.
    fixture.turn.write(fixture.writer, [](Database& db) {
        db.run("INSERT INTO numbers VALUES (7)");
        return true;
    });
    EXPECT_TRUE(fixture.isCommitted(7));
}

TEST(WritersTurn, WorkBetweenTurnsRunsWithNoWriteOpen) {
    Fixture fixture;
    bool wasOpen = true;
    fixture.turn.between([&] { wasOpen = fixture.writer.isInTransaction(); });
    EXPECT_FALSE(wasOpen);
    EXPECT_THROW(fixture.turn.between([] { throw Failed(); }), Failed);
}

} // namespace
