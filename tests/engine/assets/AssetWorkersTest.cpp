/*
 * Runs real worker threads through jobs, batches and background work, and checks the order in
 * which they are served, that nested batches finish, and that destroying the pool drains its
 * queue. Where order matters, a worker is held on a promise until everything is queued, so the
 * outcome does not hang on timing. Waits on futures are capped at 30 seconds, which turns a
 * deadlock into a failure. The last test asks an asset store for a sprite and finishes the load by
 * waiting on the request.
 */
#include "engine/assets/AssetWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"
#include "tests/engine/core/EngineFixture.h"

TEST(AssetWorkersTest, ParallelForRunsEveryIndexOnce) {
    engine::AssetWorkers workers(4);
    // Zero checks that an empty batch returns, and 1000 gives the four workers far more items than
    // threads.
    for (size_t count : {0, 1, 2, 1000}) {
        std::vector<std::atomic<int>> runs(count);
        // The counters are read right after this call, so it may return only once every item has
        // run.
        workers.ParallelFor(count, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i], 1) << i << " of " << count;
    }
}

TEST(AssetWorkersTest, ParallelForInsideEveryWorkerStillFinishes) {
    // Every worker is busy in a job of its own that waits on a batch of its own: the batches
    // must not need a free worker to finish.
    engine::AssetWorkers workers(2);
    std::atomic<int> done = 0;
    std::vector<std::promise<void>> finished(4);
    for (auto& promise : finished) {
        workers.Post([&] {
            std::atomic<int> items = 0;
            // The counter lives on this job's stack and the items hold a reference to it, so the
            // batch has to end before the job does.
            workers.ParallelFor(50, [&](size_t) { ++items; });
            done += items;
            promise.set_value();
        });
    }
    for (auto& promise : finished) {
        ASSERT_EQ(promise.get_future().wait_for(std::chrono::seconds(30)),
                  std::future_status::ready);
    }
    // Four jobs of 50 items each.
    EXPECT_EQ(done, 200);
}

TEST(AssetWorkersTest, JobsGoFirstThenTheCostliestItemsOfAnyBatchThenBackground) {
    engine::AssetWorkers workers(1);
    // The one worker is held until everything is queued, so that the order is the queue's.
    std::promise<void> release;
    // Sharing the future makes the closure copyable, which a plain future would not allow.
    workers.Post([opened = release.get_future().share()] { opened.wait(); });
    std::mutex mutex;
    std::vector<std::string> served;
    const auto serve = [&](std::string what) {
        std::lock_guard lock(mutex);
        served.push_back(std::move(what));
    };
    std::promise<void> finished;
    workers.PostBackground([&] { serve("background"); });
    workers.Spread(
        {1, 30, 2}, [&](size_t i) { serve("a" + std::to_string(i)); }, [&] { serve("a done"); });
    workers.Spread(
        {20, 3}, [&](size_t i) { serve("b" + std::to_string(i)); }, [&] { serve("b done"); });
    workers.Post([&] { serve("job"); });
    // Queued last, behind the other background job, so once it runs on the single worker
    // everything before it has been recorded.
    workers.PostBackground([&] { finished.set_value(); });
    release.set_value();
    ASSERT_EQ(finished.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // A batch's last step follows its last item at once.
    std::lock_guard lock(mutex);
    // By cost the items go 30 (a1), 20 (b0), 3 (b1), 2 (a2), 1 (a0), whichever batch they belong
    // to.
    EXPECT_EQ(served, (std::vector<std::string>{"job", "a1", "b0", "b1", "b done", "a2", "a0",
                                                "a done", "background"}));
}

TEST(AssetWorkersTest, BackgroundWorkWaitsForTheItemsUnderWayNotOnlyQueued) {
    engine::AssetWorkers workers(2);
    std::promise<void> release;
    std::atomic<bool> itemDone = false;
    std::promise<bool> seen;
    workers.Spread(
        {1},
        [&, opened = release.get_future().share()](size_t) {
            opened.wait();
            itemDone = true;
        },
        [] {});
    // Records whether the item had ended when this ran; started early by the idle worker, it would
    // store false.
    workers.PostBackground([&] { seen.set_value(itemDone); });
    // The other worker is free all this while: it must not take the background work.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release.set_value();
    auto itemWasDone = seen.get_future();
    ASSERT_EQ(itemWasDone.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(itemWasDone.get());
}

TEST(AssetWorkersTest, SpreadOfNothingEndsAtOnce) {
    engine::AssetWorkers workers(1);
    // A plain bool is enough because the closing step has to run before Spread returns.
    bool ended = false;
    workers.Spread(
        {}, [](size_t) { FAIL() << "no item to run"; }, [&] { ended = true; });
    EXPECT_TRUE(ended);
}

TEST(AssetWorkersTest, WorkersGoingAwayRunWhatWasPostedFirst) {
    std::atomic<int> ran = 0;
    {
        // The inner scope destroys the pool before the count is read, while the counter outlives
        // the jobs that add to it.
        engine::AssetWorkers workers(2);
        for (int i = 0; i < 20; ++i) {
            workers.PostBackground([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++ran;
            });
        }
    }
    EXPECT_EQ(ran, 20);
}

class AssetRequestWaitTest : public EngineFixture {};

TEST_F(AssetRequestWaitTest, WaitFinishesTheLoadInTheFrameOfTheRequest) {
    engine::AssetStore store(engine::AssetStore::DefaultRoot(), 1);
    auto request = store.LoadSpriteAsync("test/circle");
    EXPECT_TRUE(request.keepWaiting());
    const auto& sprite = request.Wait();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, (engine::Vector2Int{64, 64}));
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.keepWaiting());
    // Waiting again on a finished request gives the same sprite.
    EXPECT_EQ(request.Wait(), sprite);
}
