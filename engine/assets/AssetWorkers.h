#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The threads that read and rasterize art for the asset store: one thread per core, shared by
// every store, so that many loads at once keep every core busy without starting a thread per
// load. Work is served in three ranks: jobs first (the first steps of loads, which spread
// more work), then items of a known cost, the costliest first whichever load they are of, so
// that no long drawing is left to finish alone at the end; and last, once all other is done,
// the work that can wait (keeping drawn art on disk).
class AssetWorkers {
public:
    explicit AssetWorkers(unsigned threads = std::thread::hardware_concurrency());
    // Runs all that was posted before, so that no cache write waited for is left undone.
    ~AssetWorkers();
    AssetWorkers(const AssetWorkers&) = delete;
    AssetWorkers& operator=(const AssetWorkers&) = delete;

    static AssetWorkers& Shared();

    void Post(std::function<void()> job);
    // Runs body(i) for every index of `costs` on the workers, each ranked by its cost among
    // the items of every load, then `then` once, on the thread that ran the last (at once
    // when there are none). Returns without waiting.
    void Spread(const std::vector<double>& costs, std::function<void(size_t)> body,
                std::function<void()> then);
    // Runs once no job or item waits or runs.
    void PostBackground(std::function<void()> job);
    // Runs body(0) to body(count - 1) spread over the workers, the calling thread taking its
    // share, and returns once all have run. Safe to call from a job: it never waits for a
    // queued job to start.
    void ParallelFor(size_t count, const std::function<void(size_t)>& body);

private:
    enum class Rank { Job, Item, Background };
    struct Work {
        Rank rank;
        double cost;
        uint64_t order;
        std::function<void()> run;
    };
    // Whether a is to be served after b.
    static bool Later(const Work& a, const Work& b);

    // With the mutex held.
    void Push(Rank rank, double cost, std::function<void()> run);
    void Serve();

    std::mutex _mutex;
    std::condition_variable _wake;
    // A heap, the next to serve on top.
    std::vector<Work> _queue;
    uint64_t _posted = 0;
    // The workers running a job or an item.
    size_t _busy = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
