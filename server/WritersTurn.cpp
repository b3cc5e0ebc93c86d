/*
 * Runs the database writes of many threads on a single one. A caller queues a record and sleeps on
 * the semaphore in it; the thread takes a group from the front of the queue, runs it and releases
 * each record, with a failure if there was one, which the caller then rethrows. The mutex guards
 * just the queue and is not held while a group runs, so others can line up meanwhile.
 */
#include "server/WritersTurn.h"

#include <pthread.h>

#include <semaphore>

namespace Server {

// Lives on the stack of the caller blocked in await, which keeps its pointers valid. Once `done`
// is released the caller may return, so `failure` has to be set before that and nothing here
// touched after it.
struct WritersTurn::Waiting {
    Database* db = nullptr; ///< None for work between turns.
    const std::function<bool(Database&)>* write = nullptr;
    const std::function<void()>* work = nullptr;
    const std::function<void()>* afterCommit = nullptr;
    std::exception_ptr failure;
    std::binary_semaphore done{0};

    void fail(std::exception_ptr error) {
        failure = std::move(error);
        done.release();
    }
};

WritersTurn::WritersTurn() : m_thread([this](const std::stop_token& stop) { serve(stop); }) {}

WritersTurn::~WritersTurn() {
    m_thread.request_stop();
    m_thread.join();
    const std::scoped_lock lock(m_mutex);
    // Nobody else is left to release these, and their callers would block forever.
    for (Waiting* waiting : m_waiting)
        waiting->fail(std::make_exception_ptr(DatabaseError("the server is stopping")));
}

void WritersTurn::write(Database& db, const Write& write, const std::function<void()>& afterCommit) {
    Waiting waiting{.db = &db, .write = &write, .afterCommit = &afterCommit};
    await(waiting);
}

void WritersTurn::between(const std::function<void()>& work) {
    Waiting waiting{.work = &work};
    await(waiting);
}

void WritersTurn::await(Waiting& waiting) {
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(&waiting);
    }
    m_queued.notify_one();
    // A write, work or `afterCommit` that itself called write or between would hang here, since it
    // would be waiting for its own thread.
    waiting.done.acquire();
    if (waiting.failure)
        std::rethrow_exception(waiting.failure);
}

void WritersTurn::serve(const std::stop_token& stop) {
    pthread_setname_np(pthread_self(), "writers");
    std::vector<Waiting*> group;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            // After a stop is requested this still gives true while something is queued, so the
            // thread empties the queue before it ends.
            if (!m_queued.wait(lock, stop, [this] { return !m_waiting.empty(); }))
                return;
            // Those on the same connection, up to work between turns, which comes alone.
            const Database* const db = m_waiting.front()->db;
            // Two writes, one work and a third write, all writes on the same connection, make
            // groups of 2, 1 and 1.
            while (!m_waiting.empty() && group.size() < MostTogether && m_waiting.front()->db == db &&
                   (db || group.empty())) {
                group.push_back(m_waiting.front());
                m_waiting.pop_front();
            }
        }
        if (group.front()->db) {
            commitTogether(group);
        } else {
            try {
                (*group.front()->work)();
                group.front()->done.release();
            } catch (...) {
                group.front()->fail(std::current_exception());
            }
        }
        group.clear();
    }
}

void WritersTurn::commitTogether(const std::vector<Waiting*>& group) {
    Database& db = *group.front()->db;
    // A request whose write was undone is told so only once the transaction is over: its caller may go on at once on
    // the same connection, as every caller does with a database in memory.
    struct Refused {
        std::vector<Waiting*> waiting;
        Refused() = default;
        Q_DISABLE_COPY_MOVE(Refused)
        ~Refused() {
            for (Waiting* each : waiting)
                each->done.release();
        }
    } refused;
    std::vector<Waiting*> kept; ///< Whose changes wait for the commit.
    size_t next = 0;
    try {
        Transaction transaction(db, Transaction::Start::Immediate);
        for (; next < group.size(); ++next) {
            Waiting& waiting = *group[next];
            db.run("SAVEPOINT request");
            try {
                if ((*waiting.write)(db)) {
                    db.run("RELEASE request");
                    kept.push_back(&waiting);
                    continue;
                }
            } catch (...) {
                waiting.failure = std::current_exception();
            }
            if (!db.isInTransaction()) {
                // The database has undone the whole transaction, and with it what the others did: they run again.
                std::vector<Waiting*> again = std::move(kept);
                // If the third of five ends the transaction and the first two were kept, the
                // first, second, fourth and fifth go back to the front in that order. A write can
                // thus run more than once, so effects outside the database belong in
                // `afterCommit`.
                again.insert(again.end(), group.begin() + std::ptrdiff_t(next) + 1, group.end());
                {
                    const std::scoped_lock lock(m_mutex);
                    m_waiting.insert(m_waiting.begin(), again.begin(), again.end());
                }
                refused.waiting.push_back(&waiting);
                return;
            }
            // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then closes
            // it.
            db.run("ROLLBACK TO request");
            db.run("RELEASE request");
            refused.waiting.push_back(&waiting);
        }
        transaction.commit();
    } catch (...) {
        // When the commit threw, `next` is the group's size and this adds nothing. When a
        // statement here threw, the request at `next` and those after it fail with the kept ones.
        kept.insert(kept.end(), group.begin() + std::ptrdiff_t(next), group.end());
        for (Waiting* waiting : kept)
            waiting->fail(std::current_exception());
        return;
    }
    for (Waiting* waiting : kept) {
        try {
            if (*waiting->afterCommit)
                (*waiting->afterCommit)();
        } catch (...) {
            waiting->failure = std::current_exception();
        }
        waiting->done.release();
    }
}

} // namespace Server
