/*
 * Runs queued work on a fixed set of threads. `submit` puts a function into a queue guarded by one
 * mutex and wakes a worker; `forEach` submits helpers that share a `Batch`, joins in on the
 * calling thread and waits on a latch until every index is done.
 */
#include "engine/Core/Workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine::Workers {
namespace {

class Pool {
public:
    Pool() {
        // Between 1 and 8 workers, one fewer than the hardware threads within that range: 8 give
        // 7. An unknown count is reported as 0 and gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 9u) - 1;
        for (unsigned index = 0; index < count; ++index)
            threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }

    int size() const { return static_cast<int>(threads.size()); }

    void submit(std::function<void()> work) {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(work));
        workArrived.notify_one();
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // On a stop request the wait still returns true while work is queued, so the queue is
        // emptied before the thread ends.
        while (workArrived.wait(lock, stop, [this] { return !queue.empty(); })) {
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            // The function is moved into a temporary that dies with this statement, so its
            // captures are released before the lock is taken again.
            std::exchange(work, nullptr)();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any workArrived;
    std::deque<std::function<void()>> queue;
    std::vector<std::jthread> threads;  ///< Last, so that they are joined before the rest goes.
};

Pool& pool() {
    static Pool instance;
    return instance;
}

/// Shared with the workers, since one may get to it only after the others have done all the work.
struct Batch {
    Batch(int count, const std::function<void(int)>& work) : count(count), work(work), remaining(count) {}

    void help() {
        // The atomic increment hands each index to one thread only.
        for (int index = next++; index < count; index = next++) {
            work(index);
            remaining.count_down();
        }
    }

    const int count;
    // Refers to the caller's function, which may be gone once `forEach` returns. A helper that
    // starts later finds no index left and never calls it.
    const std::function<void(int)>& work;
    std::atomic<int> next = 0;
    std::latch remaining;
};

}  // namespace

void submit(std::function<void()> work) {
    pool().submit(std::move(work));
}

void forEach(int count, const std::function<void(int)>& work) {
    if (count <= 0) return;

    const auto batch = std::make_shared<Batch>(count, work);
    for (int extra = 0; extra < std::min(count - 1, pool().size()); ++extra) submit([batch] { batch->help(); });
    // Taking part here means the batch moves on even when every worker is busy, also when called
    // from a worker.
    batch->help();
    batch->remaining.wait();
}

}  // namespace engine::Workers
