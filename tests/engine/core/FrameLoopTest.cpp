/*
 * Checks the order of hooks within a frame and how clock readings become delta times and fixed
 * steps. The fixture tests run on a virtual clock with a constant step, while the slow-frame tests
 * build their own runtime around a clock they move by hand, so that a hitch of an exact length can
 * be produced.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"

using engine::Node;

namespace {

using Journal = std::vector<std::string>;

// A clock the test moves by hand.
class ManualClock final : public engine::IClock {
public:
    // Keeps a reference, so the variable must be declared before the runtime that owns the clock.
    explicit ManualClock(double& now) : _now(now) {}
    double Tick() override { return _now; }
    bool IsReal() const override { return false; }

private:
    double& _now;
};

class Sampler : public engine::Component {
public:
    std::vector<float> deltas;
    int fixed = 0;

protected:
    void Update() override { deltas.push_back(engine::Time::DeltaTime()); }
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step DeltaTime reads as the fixed step, not as the frame's delta.
        EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), engine::Time::FixedDeltaTime);
    }
};

class FrameLoopFixture : public EngineFixture {};

TEST_F(FrameLoopFixture, PerFrameUpdatesAllComeBeforeLateUpdates) {
    TestScene().AddRoot("a").AddComponent<Recorder>(journal, "a");
    TestScene().AddRoot("b").AddChild("b").AddComponent<Recorder>(journal, "b");
    Loop().RunFrame();
    // The first frame also runs Start, so its entries are dropped and only a settled frame is
    // compared.
    journal.clear();
    Loop().RunFrame();
    std::erase_if(journal, [](const std::string& e) { return e.ends_with("FixedUpdate"); });
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(FrameLoopFixture, VirtualClockAdvancesOneStepPerFrame) {
    Sampler& sampler = TestScene().AddRoot("s").AddComponent<Sampler>();
    const double start = engine::Time::RealtimeSinceStartup();
    Loop().RunFrames(60);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - start, 1.0, 1e-9);
    for (float delta : sampler.deltas)
        EXPECT_FLOAT_EQ(delta, 1.0f / 60.0f);
    // 50 fixed steps a second, give or take the one in the accumulator.
    EXPECT_NEAR(sampler.fixed, 50, 1);
}

TEST(FrameLoopSlowFrames, FixedStepsPerFrameAreCappedAndScaledTimeIsClamped) {
    double now = 0;
    engine::Runtime runtime(std::make_unique<ManualClock>(now));
    engine::SceneManager::Register(
        "Test", [](engine::Scene& scene) { scene.AddRoot("s").AddComponent<Sampler>(); });
    engine::SceneManager::Load("Test");
    runtime.Loop().RunFrames(2);
    Sampler* sampler = engine::SceneManager::FindObjectOfType<Sampler>();
    ASSERT_NE(sampler, nullptr);

    // At 50 steps a second, 2 s would need 100 fixed steps. The cap cuts that short and the scaled
    // delta is clamped, while unscaled and real time still show the full 2 s.
    now += 2.0;  // a two-second hitch
    runtime.Loop().RunFrame();
    EXPECT_EQ(runtime.Loop().FixedStepsLastFrame(), engine::FrameLoop::MaxFixedStepsPerFrame);
    EXPECT_FLOAT_EQ(sampler->deltas.back(), engine::Time::MaximumDeltaTime);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 2.0f);
    EXPECT_DOUBLE_EQ(engine::Time::RealtimeSinceStartup(), 2.0);

    // The dropped remainder does not come back as a burst in the next frame.
    now += 0.02;
    // 0.02 s is worth exactly one step, so any backlog kept from the hitch would show up here as
    // extra steps.
    runtime.Loop().RunFrame();
    EXPECT_EQ(runtime.Loop().FixedStepsLastFrame(), 1);
}

TEST(FrameLoopSlowFrames, TimeIsReadOncePerFrame) {
    double now = 0;
    engine::Runtime runtime(std::make_unique<ManualClock>(now));
    runtime.Loop().RunFrame();
    now = 1.5;
    EXPECT_DOUBLE_EQ(engine::Time::RealtimeSinceStartup(), 0.0)
        << "only a new frame reads the clock";
    runtime.Loop().RunFrame();
    EXPECT_DOUBLE_EQ(engine::Time::RealtimeSinceStartup(), 1.5);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
}

}  // namespace
