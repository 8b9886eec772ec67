/*
 * Follows scenes through loading, stacking, replacement and unloading. Load and Unload only queue
 * work and return an operation; running frames carries it out, and the operation then reports its
 * progress and scene. Each registered scene builds one root holding a recorder, so the journal
 * shows when scenes wake and in which order they are torn down.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

using engine::Handle;
using engine::LoadSceneMode;
using engine::Node;
using engine::SceneManager;

namespace {

using Journal = std::vector<std::string>;

// Does not build on EngineFixture, whose already loaded scene would upset the scene counts and
// build indices checked here.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        for (const char* name : {"Main", "Loading", "Lobby", "Game"}) {
            // Capturing `name` as a bare pointer is enough, because it points to a string literal.
            // The builder runs later, when the scene is loaded.
            SceneManager::Register(name, [this, name](engine::Scene& scene) {
                scene.AddRoot(std::string(name) + "Root").AddComponent<Recorder>(journal, name);
            });
        }
    }

    engine::SceneOperation LoadAndWait(const std::string& name, LoadSceneMode mode) {
        auto op = SceneManager::Load(name, mode);
        // The limit makes a load that never completes fail the expectation instead of hanging the
        // test.
        EXPECT_TRUE(runtime.Loop().RunUntil([&] { return op.IsDone(); }, 5));
        return op;
    }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < SceneManager::SceneCount(); ++i) {
            names.push_back(SceneManager::GetSceneAt(i)->Name());
        }
        return names;
    }

    // Members are destroyed in reverse order, so the journal outlives the runtime and the
    // recorders still in its scenes.
    Journal journal;
    engine::Runtime runtime{std::make_unique<engine::VirtualClock>()};
};

TEST_F(SceneManagerTest, LoadProgressesOverTwoFrames) {
    auto op = SceneManager::Load("Main");
    EXPECT_EQ(op.Progress(), 0.0f);
    runtime.Loop().RunFrame();
    EXPECT_EQ(op.Progress(), 0.5f);
    EXPECT_FALSE(op.IsDone());
    // Halfway through, the scene is not listed yet; it appears only with the second frame.
    EXPECT_EQ(SceneManager::SceneCount(), 0u);
    runtime.Loop().RunFrame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(op.Progress(), 1.0f);
    ASSERT_NE(op.GetScene(), nullptr);
    EXPECT_EQ(op.GetScene()->Name(), "Main");
    EXPECT_EQ(SceneManager::ActiveScene(), op.GetScene());
    EXPECT_TRUE(op.GetScene()->FindRoot("MainRoot")->ActiveInHierarchy());
}

TEST_F(SceneManagerTest, AdditiveLoadsStackAndSingleReplacesAllButPersistent) {
    LoadAndWait("Main", LoadSceneMode::Single);
    LoadAndWait("Loading", LoadSceneMode::Additive);
    LoadAndWait("Lobby", LoadSceneMode::Additive);
    EXPECT_EQ(LoadedNames(), (Journal{"Main", "Loading", "Lobby"}));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Main")
        << "additive loads keep the active scene";

    // A node of the lobby made persistent survives the single load of the game.
    Node& keeper = *SceneManager::GetSceneByName("Lobby")->FindRoot("LobbyRoot");
    // This takes the node out of Lobby, so it no longer shares that scene's fate.
    SceneManager::MakePersistent(keeper);
    Handle<Node> keeperHandle(keeper);
    Handle<Node> mainRoot(SceneManager::GetSceneByName("Main")->FindRoot("MainRoot"));
    journal.clear();

    LoadAndWait("Game", LoadSceneMode::Single);
    EXPECT_EQ(LoadedNames(), (Journal{"Game"}));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Game");
    EXPECT_FALSE(mainRoot);
    ASSERT_TRUE(keeperHandle);
    EXPECT_TRUE(keeperHandle->ActiveInHierarchy());
    EXPECT_EQ(SceneManager::Find("LobbyRoot"), keeperHandle.Get());
    // The persistent recorder goes on updating during the load, and matching "Update" anywhere
    // also removes LateUpdate and FixedUpdate.
    std::erase_if(journal,
                  [](const std::string& e) { return e.find("Update") != std::string::npos; });
    // The old scenes are torn down in the order they were loaded, before Game wakes. Lobby has no
    // entries because its only root was moved out.
    EXPECT_EQ(journal, (Journal{"Main.OnDisable", "Main.OnDestroy", "Loading.OnDisable",
                                "Loading.OnDestroy", "Game.Awake", "Game.OnEnable", "Game.Start"}));
}

TEST_F(SceneManagerTest, UnloadTakesEffectAtTheEndOfTheFrame) {
    LoadAndWait("Main", LoadSceneMode::Single);
    LoadAndWait("Lobby", LoadSceneMode::Additive);
    Handle<Node> lobbyRoot(SceneManager::GetSceneByName("Lobby")->FindRoot("LobbyRoot"));
    auto op = SceneManager::Unload("Lobby");
    // Unload has only been queued, so the scene's nodes live on until the frame has run.
    EXPECT_TRUE(lobbyRoot);
    EXPECT_FALSE(op.IsDone());
    runtime.Loop().RunFrame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(lobbyRoot);
    EXPECT_EQ(LoadedNames(), (Journal{"Main"}));
}

TEST_F(SceneManagerTest, BuildOrderIsTheOrderOfRegistration) {
    EXPECT_EQ(SceneManager::BuildIndexOf("Main"), 0);
    EXPECT_EQ(SceneManager::BuildIndexOf("Loading"), 1);
    EXPECT_EQ(SceneManager::BuildIndexOf("Game"), 3);
    EXPECT_EQ(SceneManager::BuildIndexOf("Nowhere"), -1);
    // The index comes from registration, not from loading: Lobby is the first scene loaded here
    // and still has index 2.
    EXPECT_EQ(LoadAndWait("Lobby", LoadSceneMode::Single).GetScene()->BuildIndex(), 2);
}

TEST_F(SceneManagerTest, LoadOfAnUnknownSceneCompletesWithoutAScene) {
    auto op = LoadAndWait("Nowhere", LoadSceneMode::Additive);
    // Completion alone does not mean success, so callers have to check the scene for null.
    EXPECT_EQ(op.GetScene(), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 0u);
}

class SceneLoader : public engine::Component {};

TEST_F(SceneManagerTest, ARoutineCanAwaitALoadAndUnloadItsOwnScene) {
    LoadAndWait("Main", LoadSceneMode::Single);
    Node& node = SceneManager::ActiveScene()->AddRoot("loader");
    // Persistent, so the routine's host does not depend on any scene being loaded or unloaded.
    SceneManager::MakePersistent(node);
    auto& loader = node.AddComponent<SceneLoader>();
    bool loaded = false;
    loader.StartRoutine([](bool& done) -> engine::Routine {
        co_await SceneManager::Load("Lobby", LoadSceneMode::Additive);
        // Noted between the two waits, since Lobby is gone again by the time the test looks.
        done = SceneManager::GetSceneByName("Lobby") != nullptr;
        co_await SceneManager::Unload("Lobby");
    }(loaded));
    // Two frames for the load and one for the unload, with one to spare.
    runtime.Loop().RunFrames(4);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(LoadedNames(), (Journal{"Main"}));
    EXPECT_EQ(loader.RunningRoutineCount(), 0u);
}

}  // namespace
