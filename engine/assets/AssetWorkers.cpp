/*
 * Runs posted work on a fixed set of threads that share one heap under one mutex. The posting
 * methods add work through Push and wake workers; Serve, the loop of each thread, takes the top
 * entry, releases the mutex and runs it. A count of busy workers holds background work back until
 * jobs and items have finished. Spread and ParallelFor tie their items together with a shared
 * batch, and the caller of ParallelFor works on its batch too.
 */
#include "engine/assets/AssetWorkers.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "engine/core/LoopWaker.h"

namespace engine {

AssetWorkers::AssetWorkers(unsigned threads) {
    // hardware_concurrency may return 0 when the core count is unknown; without at least one
    // thread, posted work would wait forever.
    for (unsigned i = 0; i < std::max(1u, threads); ++i)
        _threads.emplace_back([this] { Serve(); });
}

AssetWorkers::~AssetWorkers() {
    {
        std::lock_guard lock(_mutex);
        // Serve returns once this is set and the queue is empty, so what is still queued runs
        // before the joins end.
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

AssetWorkers& AssetWorkers::Shared() {
    static AssetWorkers workers;
    return workers;
}

// The heap keeps on top the entry that comes before the others. Of two items costing 2 and 5, the
// 2 is later, so 5 is served first; at equal rank and cost the one posted earlier goes first.
bool AssetWorkers::Later(const Work& a, const Work& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    if (a.cost != b.cost) return a.cost < b.cost;
    return a.order > b.order;
}

void AssetWorkers::Push(Rank rank, double cost, std::function<void()> run) {
    _queue.push_back({rank, cost, _posted++, std::move(run)});
    std::push_heap(_queue.begin(), _queue.end(), Later);
}

void AssetWorkers::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        Push(Rank::Job, 0, [job = std::move(job)] {
            job();
            LoopWaker::Wake();
        });
    }
    _wake.notify_one();
}

void AssetWorkers::Spread(const std::vector<double>& costs, std::function<void(size_t)> body,
                          std::function<void()> then) {
    if (costs.empty()) {
        then();
        LoopWaker::Wake();
        return;
    }
    struct Batch {
        std::function<void(size_t)> body;
        std::function<void()> then;
        std::atomic<size_t> left;
    };
    auto batch = std::make_shared<Batch>();
    batch->body = std::move(body);
    batch->then = std::move(then);
    batch->left = costs.size();
    {
        std::lock_guard lock(_mutex);
        for (size_t i = 0; i < costs.size(); ++i) {
            Push(Rank::Item, costs[i], [batch, i] {
                batch->body(i);
                // The atomic decrement lets exactly one worker see 0: three items give 2, 1 and 0,
                // whatever order they finish in.
                if (--batch->left > 0) return;
                batch->then();
                LoopWaker::Wake();
            });
        }
    }
    _wake.notify_all();
}

void AssetWorkers::PostBackground(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        Push(Rank::Background, 0, std::move(job));
    }
    _wake.notify_one();
}

void AssetWorkers::ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    // Helpers that start after the last item has been taken find nothing left and leave, so
    // the caller waits only for items under way, never for a helper still in the queue.
    struct Batch {
        std::function<void(size_t)> body;
        size_t count;
        std::atomic<size_t> next{0};
        size_t done = 0;
        std::mutex mutex;
        std::condition_variable finished;
    };
    // Each queued helper keeps the batch alive, as one that starts after this call has returned
    // still reads next and count.
    auto batch = std::make_shared<Batch>();
    batch->body = body;
    batch->count = count;
    const auto work = [batch] {
        for (size_t i = batch->next++; i < batch->count; i = batch->next++) {
            batch->body(i);
            std::lock_guard lock(batch->mutex);
            if (++batch->done == batch->count) batch->finished.notify_all();
        }
    };
    // The caller works too, so 5 items on 8 workers need 4 helpers.
    const size_t helpers = count > 1 ? std::min(count - 1, _threads.size()) : 0;
    {
        std::lock_guard lock(_mutex);
        for (size_t i = 0; i < helpers; ++i)
            Push(Rank::Job, 0, work);
    }
    _wake.notify_all();
    work();
    std::unique_lock lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->done == batch->count; });
}

void AssetWorkers::Serve() {
    while (true) {
        std::function<void()> run;
        bool background = false;
        {
            std::unique_lock lock(_mutex);
            // Background work waits for the others to be done, not only taken.
            _wake.wait(lock, [this] {
                if (_queue.empty()) return _stopping;
                return _queue.front().rank != Rank::Background || _busy == 0;
            });
            if (_queue.empty()) return;
            std::pop_heap(_queue.begin(), _queue.end(), Later);
            background = _queue.back().rank == Rank::Background;
            run = std::move(_queue.back().run);
            _queue.pop_back();
            if (!background) ++_busy;
        }
        run();
        if (!background) {
            std::lock_guard lock(_mutex);
            // Workers may be asleep with background work on top, which they can take once this
            // count drops to 0.
            if (--_busy == 0 && !_queue.empty()) _wake.notify_all();
        }
    }
}

}  // namespace engine
