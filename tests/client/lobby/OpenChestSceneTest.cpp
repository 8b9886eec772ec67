// The chest-opening scene over a drawn screen: the chest's clips, the shards' flight and
// reveal, show-all and grab.
#include "client/lobby/OpenChestScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "client/data/DataBase.h"
#include "client/lobby/ui/Armature.h"
#include "client/lobby/ui/ShardView.h"
#include "client/ui/TokenView.h"
#include "engine/core/SceneManager.h"
#include "tests/client/ui/DialogFixture.h"
#include "tests/support/RealTimeFrames.h"

namespace {

using namespace std::chrono_literals;

// Each test opens a chest through Open() with rewards of its own, then waits on what the scene
// shows. The scene's build function and three tokens are registered up front, so the scene can be
// loaded by name and the reward ids used below have token data.
class OpenChestSceneTest : public DialogFixture {
protected:
    OpenChestSceneTest() {
        TestScene().FindRoot("Backdrop")->SetActive(false);
        engine::SceneManager::Register(OpenChestScene::SceneName, OpenChestScene::Build);
        Ldb ldb;
        for (const char* id : {"FRS_Boar", "NRT_Spearman", "BNY_Ghoul"}) {
            LdbToken token;
            token.Id = id;
            token.Health = {3, 4};
            token.Arrows = {1, 3};
            token.Walls = {0, 0};
            ldb.Tokens.push_back(token);
        }
        // Index 1 is NRT_Spearman, the token the show-all test fills its chest with; its rarity is
        // why that test expects the "epicEffect" burst.
        ldb.Tokens[1].Rarity = Rarity::Epic;
        DataBase::SetLdb(ldb);
    }

    // Gives up and returns false after ten seconds, so callers wrap it in ASSERT_TRUE rather than
    // go on with a scene that is not ready.
    bool RunUntil(const std::function<bool()>& done) {
        return RealTimeFrames::RunUntil(Loop(), done, 10s);
    }
    static OpenChestScene* Scene() {
        return engine::SceneManager::FindObjectOfType<OpenChestScene>();
    }
    static std::vector<ShardView*> Shards() {
        std::vector<ShardView*> shards;
        for (auto* shard :
             engine::SceneManager::Find("Shards")->GetComponentsInChildren<ShardView>())
            shards.push_back(shard);
        return shards;
    }
    static int ActiveShards() {
        int active = 0;
        for (ShardView* shard : Shards())
            active += shard->GetNode().ActiveSelf() ? 1 : 0;
        return active;
    }
    // False both for a node that cannot be found and for one hidden by itself or by a parent, so
    // it can be polled before the node exists.
    static bool Shows(std::string_view name) {
        engine::Node* node = engine::SceneManager::Find(name);
        return node && node->ActiveInHierarchy();
    }
    void Open(ChestType type, std::vector<ChestReward> rewards) {
        OpenChestScene::Show(type, std::move(rewards));
        ASSERT_TRUE(RunUntil([] { return Scene() != nullptr; }));
    }
    static ChestReward Shard(const char* id) { return {id, false, 0, 0}; }
};

TEST_F(OpenChestSceneTest, ATutorialChestOpensAsABronzeOneAndWaitsWhenOpen) {
    Open(ChestType::Tutorial, {Shard("FRS_Boar"), {"", false, 30, 0}});
    EXPECT_EQ(OpenChestScene::ShownType(), ChestType::Bronze);
    EXPECT_EQ(OpenChestScene::AnimationName(ChestType::Bronze, OpenChestScene::AnimationOpen),
              "Chest2_open");
    Armature* chest = engine::SceneManager::FindObjectOfType<Armature>();
    // The opening clip has to be seen playing before the wait clip is looked for; waiting for
    // "Chest2_wait" alone would pass even if the chest skipped its opening.
    ASSERT_TRUE(RunUntil([&] { return chest->Current() == "Chest2_open" && chest->IsPlaying(); }));
    ASSERT_TRUE(RunUntil([&] { return chest->Current() == "Chest2_wait"; }));
    EXPECT_TRUE(chest->IsPlaying());
    EXPECT_EQ(ActiveShards(), 1);
    EXPECT_TRUE(Shows("Coins Reward"));
    EXPECT_EQ(engine::SceneManager::Find("Coins Reward")
                  ->FindChild("Value")
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              "+30");
    // Grab comes after the shards have been turned over, and the one shard here is still unturned.
    EXPECT_FALSE(Shows("Grab"));
}

TEST_F(OpenChestSceneTest, ACoinsOnlyChestOffersGrabOnceItIsOpen) {
    Open(ChestType::Wooden, {{"", false, 15, 0}});
    EXPECT_EQ(ActiveShards(), 0);
    ASSERT_TRUE(RunUntil([] { return Shows("Grab"); }));
    EXPECT_FALSE(Shows("Show All"));
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<Armature>()->Current(), "Chest1_wait");

    // A handle turns empty when the scene object is destroyed, which is how the end of the scene
    // is noticed; the plain pointer from Scene() would not change.
    engine::Handle<OpenChestScene> scene = Scene();
    Click(*engine::SceneManager::Find("Grab"));
    ASSERT_TRUE(RunUntil([&] { return !scene; }));
}

TEST_F(OpenChestSceneTest, ShardsBeyondTheViewsAreNotShownAndShowAllTurnsTheRest) {
    std::vector<ChestReward> rewards;
    for (int i = 0; i < 10; ++i)
        rewards.push_back(Shard("NRT_Spearman"));
    Open(ChestType::Gold, rewards);
    // Ten rewards meet eight views: the two left over get none, and UsedShards() counts 8, so
    // turning over 8 is enough for Grab below.
    ASSERT_EQ(Shards().size(), 8u);
    EXPECT_EQ(ActiveShards(), 8);
    EXPECT_EQ(Scene()->UsedShards(), 8);
    // Wait for the flight to end, then turn one over by hand; a second tap does nothing.
    ASSERT_TRUE(
        RunUntil([] { return Shards()[0]->GetNode().GetTransform().LocalScale().x > 0.99f; }));
    RunUntilDrawn();
    Click(Shards()[0]->GetNode());
    Click(Shards()[0]->GetNode());
    EXPECT_EQ(Scene()->OpenedShards(), 1);
    EXPECT_EQ(Shards()[0]->AnimName(), "epicEffect");
    // Its rarity's burst plays once behind the card and is gone at its end.
    Armature* burst = Shards()[0]->GetNode().FindInChildren("Effect")->GetComponent<Armature>();
    // The burst has to be seen starting first, since !IsPlaying() also holds before it starts and
    // the wait for its end could pass too early.
    ASSERT_TRUE(RunUntil([&] { return burst->Current() == "epicEffect" && burst->IsPlaying(); }));
    engine::Node* part = burst->GetNode().FindInChildren("burst");
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->ActiveInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return !burst->IsPlaying(); }));
    // ActiveSelf() rather than ActiveInHierarchy(): the part itself has to be switched off, not
    // merely hidden by a parent.
    EXPECT_FALSE(part->ActiveSelf());

    Click(*engine::SceneManager::Find("Show All"));
    // One shard is open already; a single frame after the click the count must still be short of
    // 8, and Grab marks the end of the turning.
    Loop().RunFrame();
    EXPECT_LT(Scene()->OpenedShards(), 8) << "show-all turns them over one at a time";
    ASSERT_TRUE(RunUntil([] { return Shows("Grab"); }));
    EXPECT_EQ(Scene()->OpenedShards(), 8);
    for (ShardView* shard : Shards())
        EXPECT_TRUE(shard->Flipped());
    // Larger than on the deck page, a shard's token is drawn at its art's full size.
    const TokenView* token = Shards()[0]->GetNode().GetComponentInChildren<TokenView>();
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->Image()->ResourcePath(), "NRT_Spearman");
}

}  // namespace
