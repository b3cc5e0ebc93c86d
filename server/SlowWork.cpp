#include "server/SlowWork.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace Server::SlowWork {
namespace {

/// Added to the niceness of the threads that do slow work.
constexpr int Lower = 10;

class Pool {
public:
    Pool() {
        const unsigned count = std::max(2U, std::thread::hardware_concurrency() / 2);
        for (unsigned thread = 0; thread < count; ++thread)
            m_threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }

    void run(const std::function<void()>& work) {
        std::packaged_task<void()> task(work);
        std::future<void> done = task.get_future();
        {
            const std::scoped_lock lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_ready.notify_one();
        done.get();
    }

private:
    void serve(const std::stop_token& stop) {
        const auto thread = id_t(gettid());
        setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + Lower);
        while (true) {
            std::packaged_task<void()> task;
            {
                std::unique_lock lock(m_mutex);
                if (!m_ready.wait(lock, stop, [this] { return !m_tasks.empty(); }))
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_ready;
    std::deque<std::packaged_task<void()>> m_tasks;
    std::vector<std::jthread> m_threads; ///< Last, so that they end first.
};

std::counting_semaphore<>& places() {
    // Fewer than the processors: the writer, the reception and the slow work run beside them, and on a busy machine
    // a reader that waits for its place costs less than a writer that waits for a processor.
    static std::counting_semaphore<> places(std::max(2U, std::thread::hardware_concurrency() / 3));
    return places;
}

thread_local Place* held = nullptr;

} // namespace

void run(const std::function<void()>& work) {
    static Pool pool;
    Place::leave();
    pool.run(work);
}

Place::Place() {
    places().acquire();
    held = this;
}

Place::~Place() {
    if (held == this)
        held = nullptr;
    if (m_isHeld)
        places().release();
}

void Place::leave() {
    if (held && std::exchange(held->m_isHeld, false))
        places().release();
}

} // namespace Server::SlowWork
