/*
 * Exercises the worker pool behind asset loading, and the blocking wait on a request. The pool
 * tests count how often each item ran, with plain batches and with batches started inside jobs;
 * the last test finishes a load without running a frame.
 */
#include "engine/assets/AssetWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"
#include "tests/engine/core/EngineFixture.h"

TEST(AssetWorkersTest, ParallelForRunsEveryIndexOnce) {
    engine::AssetWorkers workers(4);
    for (size_t count : {0, 1, 2, 1000}) {
        std::vector<std::atomic<int>> runs(count);
        workers.ParallelFor(count, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i], 1) << i << " of " << count;
    }
}

TEST(AssetWorkersTest, ParallelForInsideEveryWorkerStillFinishes) {
    // Every worker is busy in a job of its own that waits on a batch of its own: the batches
    // must not need a free worker to finish.
    engine::AssetWorkers workers(2);
    // Four jobs for two workers, each with a batch of 50, so 200 items in all.
    std::atomic<int> done = 0;
    std::vector<std::promise<void>> finished(4);
    for (auto& promise : finished) {
        workers.Post([&] {
            std::atomic<int> items = 0;
            workers.ParallelFor(50, [&](size_t) { ++items; });
            // items lives on the job's stack, so ParallelFor may return only after its last item
            // has run.
            done += items;
            promise.set_value();
        });
    }
    for (auto& promise : finished) {
        // The time limit turns a deadlock into a failed assertion.
        ASSERT_EQ(promise.get_future().wait_for(std::chrono::seconds(30)),
                  std::future_status::ready);
    }
    EXPECT_EQ(done, 200);
}

class AssetRequestWaitTest : public EngineFixture {};

TEST_F(AssetRequestWaitTest, WaitFinishesTheLoadInTheFrameOfTheRequest) {
    engine::AssetStore store(engine::AssetStore::DefaultRoot(), 1);
    auto request = store.LoadSpriteAsync("test/circle");
    // No frame has run yet, so the request is still pending.
    EXPECT_TRUE(request.keepWaiting());
    const auto& sprite = request.Wait();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, (engine::Vector2Int{64, 64}));
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.keepWaiting());
    // Waiting again returns the same sprite at once.
    EXPECT_EQ(request.Wait(), sprite);
}
