#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The threads that read and rasterize art for the asset store: a job queue served by one
// thread per core, shared by every store, so that many loads at once keep every core busy
// without starting a thread per load.
class AssetWorkers {
public:
    explicit AssetWorkers(unsigned threads = std::thread::hardware_concurrency());
    ~AssetWorkers();
    AssetWorkers(const AssetWorkers&) = delete;
    AssetWorkers& operator=(const AssetWorkers&) = delete;

    static AssetWorkers& Shared();

    void Post(std::function<void()> job);
    // Runs body(0) to body(count - 1) spread over the workers, the calling thread taking its
    // share, and returns once all have run. Safe to call from a job: it never waits for a
    // queued job to start.
    void ParallelFor(size_t count, const std::function<void(size_t)>& body);

private:
    void Serve();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace engine
