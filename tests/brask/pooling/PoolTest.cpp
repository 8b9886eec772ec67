/*
 * Checks the life of pooled instances: built from a template, given back, parked under a collector
 * node and handed out again. Giving back hides an instance at once, but it becomes available only
 * when a frame has run, so most tests call RunFrame between the two steps. The fixture's build
 * counter tells a reused instance from a new one, and handles show whether an object was really
 * destroyed. Other tests cover destruction from outside, scene unloading, cleanup and quitting.
 */
#include "brask/pooling/Pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "PoolFixture.h"
#include "brask/pooling/PoolCollector.h"
#include "brask/pooling/PoolManaged.h"

using brask::Pool;
using engine::Handle;
using engine::Node;
using engine::SceneManager;

namespace {

using PoolTest = PoolFixture;

// Runs an action in its first update.
class OnUpdate : public engine::Component {
public:
    explicit OnUpdate(std::function<void()> action) : _action(std::move(action)) {}

protected:
    void Update() override {
        // The field is emptied before the action is called, so the action runs once although
        // updates go on.
        if (_action) std::exchange(_action, {})();
    }

private:
    std::function<void()> _action;
};

// Never added to an object, so asking for it as the root component has to fail.
class Missing : public engine::Component {};

TEST_F(PoolTest, GivenBackInstancesComeOutInOrderOnlyAfterTheFrame) {
    Node& a = Pool::Instantiate(effect);
    Node& b = Pool::Instantiate(effect);
    Pool::Destroy(b);
    Pool::Destroy(a);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_TRUE(Pool::GetPool(effect).empty());
    // Both instances are hidden but not yet parked, so this call has to build a third.
    EXPECT_NE(&Pool::Instantiate(effect), &a);
    EXPECT_EQ(builds, 3);

    Loop().RunFrame();
    // The pool works as a queue: b was given back before a and so comes out first.
    EXPECT_EQ(&Pool::Instantiate(effect), &b);
    EXPECT_EQ(&Pool::Instantiate(effect), &a);
    EXPECT_EQ(builds, 3);
    Pool::Instantiate(effect);
    EXPECT_EQ(builds, 4);
}

TEST_F(PoolTest, ParksInTheLateStepOfTheFrame) {
    Pool::Destroy(Pool::Instantiate(effect));  // brings up the collector
    Loop().RunFrame();
    Node& a = Pool::Instantiate(effect);
    std::vector<size_t> idleCounts;
    // The action counts 0 idle instances right after giving one back, and the Render listener
    // counts 1 in the same frame, so parking happens between the two.
    TestScene().AddRoot("actor").AddComponent<OnUpdate>([&] {
        Pool::Destroy(a);
        idleCounts.push_back(Pool::GetPool(effect).size());
    });
    auto rendering =
        Loop().Render.Subscribe([&] { idleCounts.push_back(Pool::GetPool(effect).size()); });

    Loop().RunFrame();
    EXPECT_EQ(idleCounts, (std::vector<size_t>{0, 1}));
}

TEST_F(PoolTest, HandsOutAParkedInstanceShownAtTheRootWithItsLocalPlacement) {
    Node& a = Pool::Instantiate(effect);
    a.GetTransform().SetLocalPosition({3, 4, 0});
    Pool::Destroy(a);
    Node* collector = SceneManager::Find("Brask.Pool");
    ASSERT_NE(collector, nullptr);
    // With the collector away from the origin, a move that kept the world position would change
    // the local one; (3, 4, 0) has to survive both parking and leaving.
    collector->GetTransform().SetLocalPosition({10, 0, 0});
    Loop().RunFrame();
    EXPECT_EQ(a.Parent(), collector);
    EXPECT_FALSE(a.ActiveInHierarchy());

    Node& again = Pool::Instantiate(effect);
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(again.Parent(), nullptr);
    EXPECT_EQ(again.GetScene(), &TestScene());
    EXPECT_TRUE(again.ActiveInHierarchy());
    EXPECT_EQ(again.GetTransform().LocalPosition(), engine::Vector3(3, 4, 0));
}

TEST_F(PoolTest, GenericFormsWorkOnTheRootComponent) {
    Spark& spark = Pool::Instantiate<Spark>(effect);
    const auto* marker = spark.GetComponent<brask::PoolManaged>();
    ASSERT_NE(marker, nullptr);
    // Addresses are compared, so the marker has to refer to the template itself and not to a copy.
    EXPECT_EQ(&marker->Template(), &effect);

    Pool::Destroy(spark);
    EXPECT_FALSE(spark.GetNode().ActiveSelf());
    Loop().RunFrame();
    EXPECT_EQ(&Pool::Instantiate<Spark>(effect), &spark);
    EXPECT_THROW(Pool::Instantiate<Missing>(effect), std::bad_cast);
}

TEST_F(PoolTest, DestroysObjectsItDidNotMake) {
    Node& plain = TestScene().AddRoot("plain");
    Handle<Node> handle(plain);
    Pool::Destroy(plain);
    EXPECT_FALSE(plain.ActiveSelf());

    Loop().RunFrame();
    EXPECT_FALSE(handle);
    // An object without a pool origin is simply destroyed, and no collector is made for it.
    EXPECT_EQ(SceneManager::Find("Brask.Pool"), nullptr);
}

TEST_F(PoolTest, GivingBackADestroyedObjectIsAnArgumentError) {
    Node& a = Pool::Instantiate(effect);
    Node::Destroy(a);
    EXPECT_THROW(Pool::Destroy(a), std::invalid_argument);
}

TEST_F(PoolTest, PassesOverIdleObjectsDestroyedFromOutside) {
    Node& gone = Pool::Instantiate(effect);
    Node& going = Pool::Instantiate(effect);
    Pool::Destroy(gone);
    Pool::Destroy(going);
    Loop().RunFrame();
    // The two idle objects are destroyed at different stages: one has a full frame to disappear,
    // the other is destroyed just before the next request. Both have to be skipped, which makes
    // the new instance build number 3.
    Node::Destroy(gone);
    Loop().RunFrame();
    Node::Destroy(going);

    Node& fresh = Pool::Instantiate(effect);
    EXPECT_EQ(builds, 3);
    EXPECT_TRUE(fresh.ActiveInHierarchy());
    EXPECT_TRUE(Pool::GetPool(effect).empty());
}

TEST_F(PoolTest, UnloadingTheCollectorsSceneEmptiesThePool) {
    SceneManager::Register("Battle", [](engine::Scene&) {});
    SceneManager::Load("Battle", engine::LoadSceneMode::Additive);
    Loop().RunFrames(2);
    Node& a = Pool::Instantiate(effect);  // in "Test", the active scene
    Handle<Node> idle(a);
    // The collector is made in the scene that is active at the first give-back. Switching to
    // "Battle" first puts it there, so unloading that scene takes the parked instance with it
    // although the instance came from "Test".
    SceneManager::SetActiveScene(*SceneManager::GetSceneByName("Battle"));
    Pool::Destroy(a);
    Loop().RunFrame();
    ASSERT_EQ(Pool::GetPool(effect).size(), 1u);

    SceneManager::Unload("Battle");
    Loop().RunFrame();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(Pool::GetPool(effect).empty());
    Node& fresh = Pool::Instantiate(effect);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(fresh.GetScene(), &TestScene());

    Pool::Destroy(fresh);  // a new collector takes it
    Loop().RunFrame();
    ASSERT_NE(fresh.Parent(), nullptr);
    EXPECT_EQ(fresh.Parent()->Name(), "Brask.Pool");
    EXPECT_EQ(Pool::GetPool(effect).size(), 1u);
}

TEST_F(PoolTest, CleanupDestroysIdleObjects) {
    Node& a = Pool::Instantiate(effect);
    Handle<Node> idle(a);
    Pool::Destroy(a);
    Loop().RunFrame();

    Pool::Cleanup();
    // The idle list is empty at once, while the handle is checked only after a frame has run.
    EXPECT_TRUE(Pool::GetPool(effect).empty());
    Loop().RunFrame();
    EXPECT_FALSE(idle);
    Pool::Instantiate(effect);
    EXPECT_EQ(builds, 2);
}

TEST_F(PoolTest, DestroysOutrightWhileQuitting) {
    Node& givenBefore = Pool::Instantiate(effect);
    Node& givenAfter = Pool::Instantiate(effect);
    Handle<Node> destroyed(givenAfter);
    // Given back before quitting starts but with no frame in between, so it is still waiting to be
    // parked when the flag is set.
    Pool::Destroy(givenBefore);

    runtime.SetQuitting();
    EXPECT_TRUE(brask::PoolCollector::ApplicationIsQuiting());
    Pool::Destroy(givenAfter);
    Loop().RunFrame();

    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(Pool::GetPool(effect).empty());
    EXPECT_EQ(givenBefore.Parent(), nullptr);  // not parked either
}

}  // namespace
