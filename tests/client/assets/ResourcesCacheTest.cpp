/*
 * Requests sprites, sounds and design records by path and checks what the callbacks receive and
 * when. A first request loads on worker threads and is answered some frames later, while a path
 * already known, whether loaded or failed, is answered inside the call itself. The tests collect
 * the answers in order, run the loop until enough have come, and count log lines to see that a
 * failure is reported once.
 */
#include "client/assets/ResourcesCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Sprite.h"
#include "protocol/json/JsonCodec.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/RealTimeFrames.h"

namespace {

// Stands for a design record kept beside the art.
struct PictureRecord {
    std::string Name;
    int Frames = 0;

    // Ties each JSON key to a member, whose type decides which values fit.
    static constexpr auto Fields() {
        return std::tuple{Field("Name", &PictureRecord::Name),
                          Field("Frames", &PictureRecord::Frames)};
    }
};

// Reads the same "Frames" key as the record above but as a string, so the same file cannot fit
// both.
struct MisfitRecord {
    std::string Frames;

    static constexpr auto Fields() { return std::tuple{Field("Frames", &MisfitRecord::Frames)}; }
};

}  // namespace

// An explicit instantiation cannot stand inside the unnamed namespace, which is therefore closed
// here and opened again below.
template class Json<PictureRecord>;
template class Json<MisfitRecord>;

namespace {

// Every answer a callback got, in order.
template <typename T>
struct Answers {
    // Failed loads add a null, so the size counts answers and not successes. The shared pointers
    // also keep the resources alive for as long as they stay in the list.
    std::vector<std::shared_ptr<const T>> received;

    // The callback holds a pointer to this object, which must therefore stay in place until the
    // answer has come.
    ResourcesCache::Callback<T> Callback() {
        return
            [this](std::shared_ptr<const T> resource) { received.push_back(std::move(resource)); };
    }
};

}  // namespace

class ResourcesCacheTest : public EngineFixture {
protected:
    template <typename T>
    // Loads run on worker threads in real time, however fast the frames run.
    bool RunUntilAnswered(const Answers<T>& answers, size_t count) {
        // Gives up and returns false after 20 seconds; more answers than asked for also count as
        // done.
        return RealTimeFrames::RunUntil(
            Loop(), [&] { return answers.received.size() >= count; }, std::chrono::seconds(20));
    }

    engine::AssetStore store{engine::AssetStore::DefaultRoot(), 1};
    engine::LogCapture log;
};

TEST_F(ResourcesCacheTest, LivesOnAPersistentObject) {
    ResourcesCache& cache = ResourcesCache::Instance();
    EXPECT_EQ(&ResourcesCache::Instance(), &cache);
    ASSERT_NE(engine::SceneManager::Find("Resources Cache"), nullptr);
    EXPECT_EQ(&cache.GetNode(), engine::SceneManager::Find("Resources Cache"));
    EXPECT_EQ(cache.GetScene()->BuildIndex(), -1);
}

TEST_F(ResourcesCacheTest, TwoRequestsInOneFrameShareOneLoad) {
    // Separate collectors show which request got which answer.
    Answers<engine::Sprite> first, second, later;
    ResourcesCache::Instance().ContinueWithResource<engine::Sprite>("test/square",
                                                                    first.Callback());
    ResourcesCache::Instance().ContinueWithResource<engine::Sprite>("test/square",
                                                                    second.Callback());
    EXPECT_TRUE(first.received.empty()) << "the load takes frames";
    ASSERT_TRUE(RunUntilAnswered(first, 1));
    ASSERT_TRUE(RunUntilAnswered(second, 1));
    ASSERT_NE(first.received[0], nullptr);
    // The same pointer, not merely an equal sprite, shows that one load served both requests.
    EXPECT_EQ(second.received[0], first.received[0]);

    // Known now: at once, and the same sprite again.
    ResourcesCache::Instance().ContinueWithResource<engine::Sprite>("test/square",
                                                                    later.Callback());
    // No frame has run since the request, so the answer must have come inside the call.
    ASSERT_EQ(later.received.size(), 1u);
    EXPECT_EQ(later.received[0], first.received[0]);
    // The prefix without a path matches a failure of any resource.
    EXPECT_EQ(log.Count("Cannot load load data: "), 0);
}

TEST_F(ResourcesCacheTest, FailedLoadLogsOnceAndAfterwardsGivesNoneAtOnce) {
    Answers<engine::Sprite> first, again;
    ResourcesCache::Instance().ContinueWithResource<engine::Sprite>("test/missing",
                                                                    first.Callback());
    ASSERT_TRUE(RunUntilAnswered(first, 1));
    // A failed load still calls back, with null, so nobody waits for it in vain.
    EXPECT_EQ(first.received[0], nullptr);
    EXPECT_EQ(log.Count("Cannot load load data: test/missing"), 1);

    ResourcesCache::Instance().ContinueWithResource<engine::Sprite>("test/missing",
                                                                    again.Callback());
    ASSERT_EQ(again.received.size(), 1u);
    EXPECT_EQ(again.received[0], nullptr);
    // Gives a second load, had one been started, some frames in which to fail and be logged.
    Loop().RunFrames(5);
    EXPECT_EQ(log.Count("Cannot load load data: test/missing"), 1);
}

TEST_F(ResourcesCacheTest, EmptyPathGivesNoneAtOnceWithoutLoading) {
    Answers<engine::Sprite> answers;
    ResourcesCache::Instance().ContinueWithResource<engine::Sprite>("", answers.Callback());
    ASSERT_EQ(answers.received.size(), 1u);
    EXPECT_EQ(answers.received[0], nullptr);
    EXPECT_EQ(log.Count("Cannot load load data: "), 0);
}

TEST_F(ResourcesCacheTest, DataRecordsAndSoundsLoadByPath) {
    Answers<PictureRecord> record;
    Answers<engine::AudioClip> clip;
    ResourcesCache::Instance().ContinueWithResource<PictureRecord>("test/record",
                                                                   record.Callback());
    ResourcesCache::Instance().ContinueWithResource<engine::AudioClip>("test/click",
                                                                       clip.Callback());
    // Both loads are under way together; waiting for one and then the other works whichever
    // finishes first.
    ASSERT_TRUE(RunUntilAnswered(record, 1));
    ASSERT_TRUE(RunUntilAnswered(clip, 1));
    ASSERT_NE(record.received[0], nullptr);
    EXPECT_EQ(record.received[0]->Name, "square");
    EXPECT_EQ(record.received[0]->Frames, 3);
    ASSERT_NE(clip.received[0], nullptr);
    EXPECT_EQ(clip.received[0]->Frames(), 80u);
}

TEST_F(ResourcesCacheTest, ResourceOfAnotherTypeIsNone) {
    Answers<PictureRecord> record;
    Answers<engine::AudioClip> asClip;
    ResourcesCache::Instance().ContinueWithResource<PictureRecord>("test/record",
                                                                   record.Callback());
    // The path must be known as a record before the next request, which is then answered at once
    // with null instead of starting a load.
    ASSERT_TRUE(RunUntilAnswered(record, 1));
    ResourcesCache::Instance().ContinueWithResource<engine::AudioClip>("test/record",
                                                                       asClip.Callback());
    ASSERT_EQ(asClip.received.size(), 1u);
    EXPECT_EQ(asClip.received[0], nullptr);
}

TEST_F(ResourcesCacheTest, DataThatDoesNotFitTheRecordFailsTheLoad) {
    // The file's "Frames" is a number.
    Answers<MisfitRecord> answers;
    ResourcesCache::Instance().ContinueWithResource<MisfitRecord>("test/record",
                                                                  answers.Callback());
    // The file is there and can be read, as the record test shows, so the null comes from the type
    // of the field.
    ASSERT_TRUE(RunUntilAnswered(answers, 1));
    EXPECT_EQ(answers.received[0], nullptr);
    EXPECT_EQ(log.Count("Cannot load load data: test/record"), 1);
}

TEST_F(ResourcesCacheTest, ForgettingTheUnusedLetsGoOfWhatNothingElseHolds) {
    Answers<engine::Sprite> held, dropped, missing;
    ResourcesCache& cache = ResourcesCache::Instance();
    cache.ContinueWithResource<engine::Sprite>("test/square", held.Callback());
    cache.ContinueWithResource<engine::Sprite>("test/circle", dropped.Callback());
    cache.ContinueWithResource<engine::Sprite>("test/missing", missing.Callback());
    ASSERT_TRUE(RunUntilAnswered(held, 1));
    ASSERT_TRUE(RunUntilAnswered(dropped, 1));
    ASSERT_TRUE(RunUntilAnswered(missing, 1));
    // A weak pointer watches the sprite without keeping it alive.
    const std::weak_ptr<const engine::Sprite> circle = dropped.received[0];
    // Drops the test's own reference; while it lasted, the circle would count as used and have to
    // stay.
    dropped.received.clear();

    ResourcesCache::ForgetUnused();
    // Nothing held the circle: it is gone, and the next request loads it again.
    EXPECT_TRUE(circle.expired());
    cache.ContinueWithResource<engine::Sprite>("test/circle", dropped.Callback());
    // Still empty right after the request: the circle was not answered from memory but is being
    // loaded.
    EXPECT_TRUE(dropped.received.empty());
    ASSERT_TRUE(RunUntilAnswered(dropped, 1));
    EXPECT_NE(dropped.received[0], nullptr);
    // The square is held, and a failure stays known: both at once, as before.
    Answers<engine::Sprite> again;
    // Both answers go into one list, so index 0 is the square and index 1 the missing picture.
    cache.ContinueWithResource<engine::Sprite>("test/square", again.Callback());
    cache.ContinueWithResource<engine::Sprite>("test/missing", again.Callback());
    ASSERT_EQ(again.received.size(), 2u);
    EXPECT_EQ(again.received[0], held.received[0]);
    EXPECT_EQ(again.received[1], nullptr);
    // The count covers the whole test, so forgetting the unused did not lead to a second try.
    EXPECT_EQ(log.Count("Cannot load load data: test/missing"), 1);
}
