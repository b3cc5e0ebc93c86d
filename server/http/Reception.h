#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Server {

/// Reads the requests of every open connection on one thread, and hands each whole request to one of the workers. A
/// slow or idle client therefore holds a socket and its bytes, never a worker; one that has not sent a whole request
/// in time is dropped, and each address may have only so many connections open, and hold only so many workers.
class Reception {
public:
    struct Limits {
        int connectionsPerAddress = 256;
        std::chrono::milliseconds requestTime{5000}; ///< For the head; a body gets more at `bodyBytesPerSecond`.
        size_t bodyBytesPerSecond = size_t{64} * 1024;
        size_t largestHead = size_t{64} * 1024;
        size_t largestBody = size_t{8} * 1024 * 1024; ///< One that announces more is handed on with its head only.
        int workers = 0;                              ///< 0 for twice the processors.
        /// How many of the workers one address may hold at once, so that one client answered slowly cannot hold
        /// them all: 0 for half of them. Its other requests wait in turn, behind those of other addresses.
        int workersPerAddress = 0;
    };
    /// Runs on a worker with the request's bytes, and writes the answer. The connection is closed after it.
    using Handler = std::function<void(int socket, const std::string& request)>;

    Reception(const Limits& limits, Handler handler);
    ~Reception();
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;

    /// Takes over a socket that has just been accepted.
    void admit(int socket);
    /// Drops every connection and ends the threads.
    void stop();

private:
    struct Connection {
        std::string address;
        std::string bytes;
        size_t wanted = 0;  ///< Once the head is complete: its size and the body's.
        size_t skipped = 0; ///< Of a body that is too large, which is read and thrown away.
        std::chrono::steady_clock::time_point deadline;
    };

    void read();
    void readFrom(int socket);
    void sweep();
    void drop(int socket);
    void release(int socket, const std::string& address);
    void work();
    /// The first ready request whose address may have another worker. With the lock held.
    std::deque<std::pair<int, Connection>>::iterator nextReady();

    const Limits m_limits;
    const Handler m_handler;
    const int m_poll;

    std::mutex m_mutex;
    std::map<int, Connection> m_reading;
    std::map<std::string, int> m_perAddress;
    std::deque<std::pair<int, Connection>> m_ready;
    std::map<std::string, int> m_working; ///< The workers that each address holds.
    int m_workersPerAddress = 1;
    std::condition_variable m_readied;
    bool m_isStopping = false;

    std::vector<char> m_buffer; ///< The reader's.
    std::thread m_reader;
    std::vector<std::thread> m_workers;
};

} // namespace Server
