#pragma once

#include "server/Database.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Server {

/// The one turn in which requests write. They wait here in the order in which they came, and one thread runs them, as
/// many as are waiting at a time, in one transaction that it commits once: a commit costs about as much as a small
/// request's work, and the thread runs on without waking another for each. Each request's changes are undone alone
/// when it fails, and each gets its answer only once the commit holds them.
class WritersTurn {
public:
    /// Gives false when it has nothing to answer: its changes are undone.
    using Write = std::function<bool(Database&)>;

    /// How many requests one commit takes at most, so that the first of them does not wait long for the last.
    static constexpr size_t MostTogether = 32;

    WritersTurn();
    ~WritersTurn();
    WritersTurn(const WritersTurn&) = delete;
    WritersTurn& operator=(const WritersTurn&) = delete;

    /// Runs `write` on `db` in the turn, in a transaction with those of others on the same connection, and returns once
    /// it is committed. Throws what the write threw, its changes undone, or what the commit threw, nothing kept.
    /// `afterCommit` is run in the turn right after the commit, if the write was kept, before the next writes and in
    /// the order in which the writes came; what it throws is thrown here, the changes kept.
    void write(Database& db, const Write& write, const std::function<void()>& afterCommit = {});

    /// Runs `work` between two turns, holding every writer back while it runs.
    void between(const std::function<void()>& work);

private:
    struct Waiting;

    /// Queues one and waits for its turn to be over; throws what it failed with.
    void await(Waiting& waiting);
    void serve(const std::stop_token& stop);
    void commitTogether(const std::vector<Waiting*>& group);

    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::deque<Waiting*> m_waiting;
    std::jthread m_thread; ///< Last, so that it ends first.
};

} // namespace Server
