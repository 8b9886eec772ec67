/*
 * Checks the node tree: placement, reparenting, activity, lookup, destruction and templates. Tests
 * build nodes under the fixture's scene, give them small components, then read the tree straight
 * back or step the frame loop by hand. Hook order is read from the shared journal that Recorder
 * components write into, and it is cleared where only later hooks matter. Destroy merely queues
 * its target, so tests must run a frame before they look for the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

using engine::Handle;
using engine::Node;
using engine::Quaternion;
using engine::Vector3;

namespace {

using NodeTest = EngineFixture;
using Journal = std::vector<std::string>;

// Compares each axis with an absolute tolerance, because turning and scaling in floats leaves
// small residues where the exact answer is 0.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Gives the tests a component type to look up and to hold handles to.
class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Destroys the given nodes during its update: the walk must not trip over them.
class Destroyer : public engine::Component {
public:
    // Handles instead of pointers: an entry whose node is already gone reads empty, so the update
    // skips it and does not dereference it.
    std::vector<Handle<Node>> victims;

protected:
    void Update() override {
        for (auto& victim : victims) {
            if (victim) Node::Destroy(*victim);
        }
    }
};

TEST_F(NodeTest, WorldPlacementFollowsParents) {
    Node& parent = TestScene().AddRoot("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quaternion::FromZ(90));
    parent.GetTransform().SetLocalScale({2, 2, 1});
    Node& child = parent.AddChild("child");
    // Scale, then turn, then move: (1, 0, 0) doubles to (2, 0, 0), a quarter turn makes it (0, 2,
    // 0), and the parent's position brings it to (10, 2, 0).
    child.GetTransform().SetLocalPosition({1, 0, 0});

    ExpectNear(child.GetTransform().Position(), {10, 2, 0});
    EXPECT_NEAR(child.GetTransform().Rotation().ZDegrees(), 90, 1e-3f);
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 1});
    // The same world point is the child's own origin, but lies at (1, 0, 0) for the parent, whose
    // scale and turn are undone.
    ExpectNear(child.GetTransform().InverseTransformPoint({10, 2, 0}), {0, 0, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    // Setting a world position solves for the local one: (10, 4, 0) less the parent's (10, 0, 0)
    // is (0, 4, 0), turned back it is (4, 0, 0), and halved it is (2, 0, 0).
    child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {2, 0, 0});
}

TEST_F(NodeTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    Node& a = TestScene().AddRoot("a");
    a.GetTransform().SetLocalPosition({5, 5, 0});
    Node& b = TestScene().AddRoot("b");
    b.GetTransform().SetLocalPosition({-3, 1, 0});
    b.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Node& moving = a.AddChild("moving");
    moving.GetTransform().SetLocalPosition({1, 1, 0});

    // Keeping the world placement rewrites the local one. From (6, 6, 0), b's position and half
    // scale give local (9, 5, 0) / 0.5 = (18, 10, 0), and the local scale must double to stay at 1
    // in the world.
    moving.SetParent(b, true);
    EXPECT_EQ(moving.Parent(), &b);
    ExpectNear(moving.GetTransform().Position(), {6, 6, 0});
    ExpectNear(moving.GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_EQ(a.ChildCount(), 0u);

    // Keeping the local placement moves the node in the world instead: (18, 10, 0) is now added to
    // a's (5, 5, 0).
    moving.SetParent(a, false);
    ExpectNear(moving.GetTransform().LocalPosition(), {18, 10, 0});
    ExpectNear(moving.GetTransform().Position(), {23, 15, 0});

    moving.SetAsRoot(true);
    EXPECT_EQ(moving.Parent(), nullptr);
    EXPECT_EQ(moving.GetScene(), &TestScene());
    ExpectNear(moving.GetTransform().Position(), {23, 15, 0});
}

TEST_F(NodeTest, ReparentingUnderOwnDescendantIsRefused) {
    Node& a = TestScene().AddRoot("a");
    Node& b = a.AddChild("b");
    // Either call would close a loop and cut the subtree off from its root. The refusal leaves the
    // existing parent link untouched.
    EXPECT_THROW(a.SetParent(b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(a), std::invalid_argument);
    EXPECT_EQ(b.Parent(), &a);
}

TEST_F(NodeTest, DetachingHandsTheNodeToTheCallerAndATreeOfNoSceneHasNoRootsToMoveTo) {
    // A tree built outside any scene: its children have no scene roots to go to.
    std::unique_ptr<Node> tree = Node::Create("tree");
    Node& branch = tree->AddChild("branch");
    Node& leaf = branch.AddChild("leaf");
    EXPECT_THROW(leaf.SetAsRoot(), std::logic_error);
    EXPECT_EQ(leaf.Parent(), &branch);

    // Ownership passes to the returned pointer while the node stays at the same address, so `leaf`
    // remains a valid reference as long as `taken` lives.
    std::unique_ptr<Node> taken = leaf.Detach();
    EXPECT_EQ(taken.get(), &leaf);
    EXPECT_EQ(leaf.Parent(), nullptr);
    EXPECT_EQ(branch.ChildCount(), 0u);
    leaf.SetName("still ours");  // the caller holds it, nothing freed it
    // A node held by the caller has no parent to be released from, and the tree cannot take it by
    // reference. Handing over the unique_ptr through AddChild, as below, is the way back in.
    EXPECT_THROW(leaf.Detach(), std::logic_error);
    EXPECT_THROW(leaf.SetParent(branch), std::logic_error);

    // Out of a scene, the node falls asleep and can be adopted again.
    Node& root = TestScene().AddRoot("root");
    Node& child = root.AddChild("child");
    child.AddComponent<Recorder>(journal, "child");
    journal.clear();
    std::unique_ptr<Node> out = child.Detach();
    EXPECT_EQ(out->GetScene(), nullptr);
    EXPECT_FALSE(out->ActiveInHierarchy());
    EXPECT_EQ(root.ChildCount(), 0u);
    // The adopting tree has no scene either, so the node stays asleep and the journal holds just
    // the OnDisable from Detach.
    tree->AddChild(std::move(out));
    EXPECT_EQ(journal, (Journal{"child.OnDisable"}));
}

TEST_F(NodeTest, ActiveOnlyIfAllParentsAreActive) {
    Node& root = TestScene().AddRoot("root");
    Node& middle = root.AddChild("middle");
    Node& leaf = middle.AddChild("leaf");
    leaf.AddComponent<Recorder>(journal, "leaf");
    journal.clear();

    // Only real changes of the leaf's effective state reach its hooks. Switching middle off while
    // root is off adds nothing, and switching root on leaves the leaf blocked by middle, so four
    // calls give one OnDisable and one OnEnable.
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(leaf.ActiveSelf());
    middle.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    middle.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_EQ(journal, (Journal{"leaf.OnDisable", "leaf.OnEnable"}));

    // Moving an active node under an inactive parent puts it to sleep as well.
    Node& sleeping = TestScene().AddRoot("sleeping");
    sleeping.SetActive(false);
    leaf.SetParent(sleeping);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST_F(NodeTest, FindsByNameTagAndComponentType) {
    Node& root = TestScene().AddRoot("root");
    Node& a = root.AddChild("a");
    Node& b = a.AddChild("b");
    b.SetTag("Player");
    b.AddComponent<Counter>();
    Node& hidden = root.AddChild("hidden");
    hidden.SetTag("Hidden");
    hidden.AddComponent<Destroyer>();
    hidden.SetActive(false);

    // Searches through the scene manager pass over inactive nodes, so the hidden tag and component
    // are not found, while GetComponentInChildren(true) includes them.
    EXPECT_EQ(engine::SceneManager::Find("b"), &b);
    EXPECT_EQ(engine::SceneManager::FindWithTag("Player"), &b);
    EXPECT_EQ(engine::SceneManager::FindWithTag("Hidden"), nullptr);
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<Counter>(), b.GetComponent<Counter>());
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<Destroyer>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Destroyer>(true), hidden.GetComponent<Destroyer>());
    // FindChild looks at direct children only, and b is a grandchild; FindInChildren goes deeper.
    EXPECT_EQ(root.FindChild("b"), nullptr);
    EXPECT_EQ(root.FindInChildren("b"), &b);
    // The upward search begins at the node itself.
    EXPECT_EQ(b.GetComponentInParent<Counter>(), b.GetComponent<Counter>());
}

TEST_F(NodeTest, HandlesReadEmptyOnceTheObjectIsDestroyedAtTheEndOfTheFrame) {
    Node& node = TestScene().AddRoot("doomed");
    Counter& counter = node.AddComponent<Counter>();
    Handle<Node> nodeHandle(node);
    Handle<Counter> counterHandle(counter);

    Node::Destroy(node);
    EXPECT_TRUE(nodeHandle) << "destruction waits for the end of the frame";
    EXPECT_TRUE(node.IsDestroyQueued());
    Loop().RunFrame();
    EXPECT_FALSE(nodeHandle);
    EXPECT_FALSE(counterHandle);
    EXPECT_EQ(TestScene().FindRoot("doomed"), nullptr);
}

TEST_F(NodeTest, DestroyingDuringTheWalkIsSafeAndTakesEffectAfterTheFrame) {
    Node& root = TestScene().AddRoot("root");
    Destroyer& destroyer = root.AddChild("destroyer").AddComponent<Destroyer>();
    std::vector<Handle<Counter>> counters;
    for (int i = 0; i < 5; ++i) {
        Node& victim = root.AddChild("victim");
        // Gives each victim a subtree, so that one request has to take more than a lone node.
        victim.AddChild("grandchild").AddComponent<Counter>();
        counters.emplace_back(&victim.AddComponent<Counter>());
        destroyer.victims.emplace_back(&victim);
    }
    // The destroyer also takes its own parent's sibling and itself.
    destroyer.victims.emplace_back(&destroyer.GetNode());

    Loop().RunFrame();  // the first frame runs Start; updates begin now
    for (auto& counter : counters) {
        ASSERT_FALSE(counter) << "destroyed at the end of the frame it was asked in";
    }
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST_F(NodeTest, DestroyedComponentLeavesItsNode) {
    Node& node = TestScene().AddRoot("node");
    Recorder& recorder = node.AddComponent<Recorder>(journal, "r");
    // Keeps the per-frame hooks out of the journal, so the exact list below holds only the
    // one-time ones.
    recorder.recordUpdates = false;
    // Given a component, Destroy removes just that component and the node lives on. It is still
    // queued, which is why Start runs in the frame before OnDisable.
    Node::Destroy(recorder);
    Loop().RunFrame();
    EXPECT_EQ(node.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(node.ComponentCount(), 0u);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(NodeTest, LifecycleHooksComeInOrder) {
    Node& node = TestScene().AddRoot("node");
    node.SetActive(false);
    node.AddComponent<Recorder>(journal, "r");
    EXPECT_TRUE(journal.empty()) << "no Awake on an inactive node";

    // The first activation delivers the Awake that was held back, before SetActive returns.
    node.SetActive(true);
    Loop().RunFrame();
    Node::Destroy(node);
    Loop().RunFrame();  // still updated: destruction comes at the end of the frame

    // Fixed steps depend on the accumulator; they are checked elsewhere.
    std::erase(journal, "r.FixedUpdate");
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(NodeTest, DisabledComponentIsNotUpdatedButStillAwakened) {
    Node& node = TestScene().AddRoot("node");
    Recorder& recorder = node.AddComponent<Recorder>(journal, "r");
    // Awake and OnEnable already ran inside AddComponent. Disabling before the first frame means
    // that Start does not come either.
    recorder.SetEnabled(false);
    Loop().RunFrame();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(NodeTest, TemplateInstanceWakesAfterItsWholeSubtreeIsBuilt) {
    engine::Template tmpl("Effect", [&](Node& root) {
        // The builder runs again for every instance, so the count is taken relative to its start:
        // the second Instantiate below begins with four entries already written.
        const size_t before = journal.size();
        root.AddComponent<Recorder>(journal, "root");
        root.AddChild("spark").AddComponent<Recorder>(journal, "spark");
        EXPECT_EQ(journal.size(), before) << "nothing wakes while the template builds";
    });
    Node& parent = TestScene().AddRoot("parent");
    // Hooks have run by the time this returns, node by node from the top: the root gets Awake and
    // OnEnable before the spark gets its own.
    Node& instance = tmpl.Instantiate(&parent);
    EXPECT_EQ(instance.Name(), "Effect");
    EXPECT_EQ(instance.Parent(), &parent);
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "spark.Awake", "spark.OnEnable"}));

    Node& loose = tmpl.Instantiate();
    EXPECT_EQ(loose.GetScene(), engine::SceneManager::ActiveScene());
    EXPECT_EQ(loose.Parent(), nullptr);
}

TEST_F(NodeTest, SiblingIndexReorders) {
    Node& root = TestScene().AddRoot("root");
    Node& a = root.AddChild("a");
    Node& b = root.AddChild("b");
    Node& c = root.AddChild("c");
    // Moving c to the front shifts the others back by one: a, b, c becomes c, a, b.
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0), &c);
    EXPECT_EQ(root.Child(1), &a);
    EXPECT_EQ(b.SiblingIndex(), 2);
}

}  // namespace
