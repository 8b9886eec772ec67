#include "engine/assets/AssetWorkers.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "engine/core/LoopWaker.h"

namespace engine {

AssetWorkers::AssetWorkers(unsigned threads) {
    for (unsigned i = 0; i < std::max(1u, threads); ++i)
        _threads.emplace_back([this] { Serve(); });
}

AssetWorkers::~AssetWorkers() {
    {
        std::lock_guard lock(_mutex);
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

void AssetWorkers::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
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
    const size_t helpers = count > 1 ? std::min(count - 1, _threads.size()) : 0;
    for (size_t i = 0; i < helpers; ++i)
        Post(work);
    work();
    std::unique_lock lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->done == batch->count; });
}

void AssetWorkers::Serve() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
        // What a job made may be what the main loop waits for.
        LoopWaker::Wake();
    }
}

}  // namespace engine
