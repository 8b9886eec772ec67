// The lobby's pages with the game and its server in one process over loopback HTTP, headless on
// the virtual clock: a returning player's chests, the market, the test store and the quests
// change what the server keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host/GameHost.h"
#include "client/data/DataBase.h"
#include "client/lobby/OpenChestScene.h"
#include "client/lobby/ui/ChestPanel.h"
#include "client/lobby/ui/DeckTokenView.h"
#include "client/lobby/ui/MarketGroupView.h"
#include "client/lobby/ui/ProductView.h"
#include "client/lobby/ui/ShardView.h"
#include "client/lobby/ui/TokenHandView.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MessageScreen.h"
#include "client/services/Services.h"
#include "client/services/ads/RewardedVideoOverlay.h"
#include "client/services/purchases/StorePurchases.h"
#include "client/services/purchases/TestStore.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/MessageView.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "protocol/data/StringExtenstions.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace std::chrono_literals;

// SetUp brings a player with given chests and tokens to the lobby, and each test then clicks nodes
// found by name as a player would. A click only queues input: frames have to run before it acts,
// and the server's answer comes later still, so tests wait until the client's user data shows the
// expected change. Balances are read before a click and compared after it, which ties each step to
// its price. ForeignStoreTest reuses all of this and only changes a setting before the host
// starts.
class LobbyPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before the host exists, so that a subclass can prepare the data directory the host
        // will start from.
        BeforeStart();
        GameHost::Options options;
        options.headless = true;
        options.virtualClock = true;
        options.dataDirectory = directory.Path();
        options.localGame.TutorialCompleted = true;
        options.localGame.StartingChests = {ChestType::Wooden, ChestType::Bronze};
        // One ready to gather, one gathered out of the decks with the shards to upgrade it.
        options.localGame.StartingTokens = {{"NRT_Viking", 2, 0}, {"FRS_Thornling", 4, 1}};
        host = std::make_unique<GameHost>(options);
        ASSERT_TRUE(RunUntil([] {
            // All three have to hold, so that the first click of a test meets the lobby and not a
            // loading screen.
            return engine::SceneManager::GetSceneByName("Lobby") &&
                   !engine::SceneManager::GetSceneByName("Loading") && LoadingScene::Showing() == 0;
        }));
    }

    virtual void BeforeStart() {}

    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = 30s) {
        return RealTimeFrames::RunUntil([this] { host->RunFrame(); }, done, limit,
                                        RealTimeFrames::NoPause);
    }

    static void Click(engine::Node& node) {
        engine::SyntheticInput(engine::InputSystem::Current())
            .Click(*node.GetComponent<engine::RectTransform>());
    }
    // The extra frames let the press and release be handled and a dialog that opens at once
    // appear. Answers from the server need a RunUntil of their own.
    void ClickAndSettle(engine::Node& node) {
        Click(node);
        host->Run(3);
    }

    static Udb& User() { return *DataBase::Udb(); }
    // The cast to a reference throws std::bad_cast if the purchases service is of another type, so
    // a wrong setup shows up at once.
    static const StorePurchases& Store() {
        return dynamic_cast<const StorePurchases&>(*Services::Purchases());
    }
    // For nodes that have to exist. Shows is the one to ask about a node that may be absent, as it
    // answers false for it.
    static engine::Node& Find(std::string_view name) {
        engine::Node* node = engine::SceneManager::Find(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    static bool Shows(std::string_view name) {
        engine::Node* node = engine::SceneManager::Find(name);
        return node && node->ActiveInHierarchy();
    }
    static MessageView* OpenDialog() {
        return engine::SceneManager::FindObjectOfType<MessageView>();
    }
    static ProductView* MarketProduct(const std::string& id) {
        for (auto* view : Find("Shop List").GetComponentsInChildren<ProductView>()) {
            if (view->Product().Id == id) return view;
        }
        return nullptr;
    }
    // A token the player does not own counts as 0 shards, so a first shard reads as a rise from 0.
    static int ShardsOf(const std::string& tokenId) {
        for (const UserToken& token : User().OwnedTokens()) {
            if (token.TokenId == tokenId) return token.Shards;
        }
        return 0;
    }
    // Slots are numbered from 0, in step with the index into User().Chests().
    static ChestPanel& Slot(int i) {
        return *Find("Chest Slot " + std::to_string(i)).GetComponentInChildren<ChestPanel>();
    }

    // Declared first so that it is destroyed after the host that works in it.
    TemporaryDirectory directory;
    std::unique_ptr<GameHost> host;
};

TEST_F(LobbyPagesTest, ATokenGoesIntoTheDeckAndIsGatheredAndUpgradedForTheServersPrice) {
    ClickAndSettle(Find("ICON_Deck Button"));
    const auto card = [](const std::string& id) -> DeckTokenView& {
        for (auto* view : Find("Token List").GetComponentsInChildren<DeckTokenView>()) {
            if (view->Id() == id) return *view;
        }
        // ADD_FAILURE does not end the test and a reference has to be returned, so the first card
        // in the list takes the missing one's place.
        ADD_FAILURE() << "no card " << id;
        return *Find("Token List").GetComponentInChildren<DeckTokenView>();
    };
    const auto part = [&](const std::string& id, std::string_view name) -> engine::Node& {
        return *card(id).GetNode().FindInChildren(name);
    };
    // Into the first empty slot of the active deck; the server keeps it.
    const auto& deck = User().DeckTokenIds()[0];
    // For a deck of two tokens followed by empty strings this gives 2, which is also the number of
    // the hand slot. A full deck gives its size, which the assertion below turns down.
    const size_t empty =
        static_cast<size_t>(std::find(deck.begin(), deck.end(), "") - deck.begin());
    ASSERT_LT(empty, deck.size());
    ClickAndSettle(part("FRS_Thornling", "Use"));
    // The hand shows it once the server's deck notification is in.
    TokenHandView& slot = *Find("Hand Slot " + std::to_string(empty)).GetComponent<TokenHandView>();
    ASSERT_TRUE(RunUntil([&] { return slot.TokenId() == "FRS_Thornling"; }));
    EXPECT_EQ(User().DeckTokenIds()[0][empty], "FRS_Thornling");

    // Gathering and upgrading cost what the server asks.
    const LdbConsts& consts = DataBase::Ldb().Consts;
    // Read once before both purchases, so the second wait compares with the sum of the two prices.
    const int coins = User().Coins();
    ClickAndSettle(part("NRT_Viking", "Upgrade"));
    ASSERT_NE(OpenDialog(), nullptr);
    ClickAndSettle(OpenDialog()->Buttons()[0]->GetNode());
    ASSERT_TRUE(RunUntil([&] { return User().Coins() == coins - consts.CoinsToCollectToken[0]; }));
    // The dialog has to be gone before the next one is asked for, or OpenDialog could return the
    // old one.
    ASSERT_TRUE(RunUntil([] { return OpenDialog() == nullptr; }));
    host->Run(20);
    ClickAndSettle(part("FRS_Thornling", "Upgrade"));
    ASSERT_NE(OpenDialog(), nullptr);
    // Use first, then upgrade.
    ClickAndSettle(OpenDialog()->Buttons().back()->GetNode());
    ASSERT_TRUE(RunUntil([&] {
        return User().Coins() ==
               coins - consts.CoinsToCollectToken[0] - consts.CoinsToUpgradeToken[0];
    }));
    host->Run(30);
    // Gives -1 for a token that is not in the collection, so a missing token cannot pass for one
    // at level 0.
    const auto level = [](const std::string& id) {
        for (const UserToken& t : User().OwnedTokens())
            if (t.TokenId == id) return t.Level;
        return -1;
    };
    // The last numbers in StartingTokens were 0 and 1: gathering takes the first token to level 1
    // and upgrading takes the second to 2.
    EXPECT_EQ(level("NRT_Viking"), 1);
    EXPECT_EQ(level("FRS_Thornling"), 2);
    EXPECT_TRUE(part("FRS_Thornling", "Completed Bar").ActiveSelf());
}

TEST_F(LobbyPagesTest, AChestIsUnlockedForceOpenedWithBoughtEssenceAndItsShardsAreCollected) {
    // Four entries although only two chests were given: the list covers the empty slots as well.
    ASSERT_EQ(User().Chests().size(), 4u);
    ASSERT_EQ(User().Chests()[0].ChestType, ChestType::Wooden);
    // The test store sells an essence pack; the server checks the receipt.
    const int essence = User().Essence();
    ClickAndSettle(Find("ICON_Market Button"));
    ProductView* pack = MarketProduct("ESS_1");
    ASSERT_NE(pack, nullptr);
    ClickAndSettle(pack->GetNode());
    ASSERT_TRUE(RunUntil([&] { return User().Essence() == essence + 50; }));
    ASSERT_TRUE(RunUntil([] { return Store().OpenPurchases() == 0; }))
        << "a purchase the server granted is confirmed to the store";

    ClickAndSettle(Find("ICON_Main Button"));
    // Kept to tell later that this chest has left its slot, when the entry at index 0 carries
    // another id.
    const std::string chestId = User().Chests()[0].Id;
    ClickAndSettle(Slot(0).GetNode());
    ASSERT_TRUE(RunUntil([&] { return User().Chests()[0].Unlocking; }));
    EXPECT_TRUE(Slot(0).Unlocking());
    // Another locked chest cannot unlock meanwhile: it only offers open-now.
    ClickAndSettle(Slot(1).GetNode());
    ASSERT_NE(OpenDialog(), nullptr);
    ClickAndSettle(OpenDialog()->CloseButton()->GetNode());
    host->Run(3);
    // Checked after the dialog is closed and some frames have run, so a late unlock would be
    // noticed.
    EXPECT_FALSE(User().Chests()[1].Unlocking);

    // Open now, for the essence its countdown asks.
    ClickAndSettle(Slot(0).GetNode());
    MessageView* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    engine::Node& openNow = *dialog->GetNode().FindInChildren("Open Now");
    // Read from the button, as the price follows the countdown and is not a fixed number.
    const int price = std::stoi(openNow.GetComponent<ButtonWithValue>()->Value()->GetText());
    EXPECT_GT(price, 0);
    const int before = User().Essence();
    // A copy taken before the chest is opened, to compare the collection with afterwards.
    const auto shardsBefore = User().OwnedTokens();
    ClickAndSettle(openNow);
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::GetSceneByName(OpenChestScene::SceneName); }));
    ASSERT_TRUE(RunUntil([&] { return User().Essence() <= before - price + 1; }));
    // Together with the wait above this allows one essence either way, because the price can step
    // between the reading and the click. With 100 essence and a price of 10, 89 to 91 pass.
    EXPECT_GE(User().Essence(), before - price - 1);
    EXPECT_TRUE(RunUntil([&] { return User().Chests()[0].Id != chestId; }));

    // The scene shows the chest's shards; they are in the collection.
    std::vector<std::string> shown;
    for (const ChestReward& reward : OpenChestScene::ShownRewards()) {
        // Rewards without a token, and shards that were turned into coins, do not reach the
        // collection and are left out.
        if (!IsEmptyGuid(reward.ShardForTokenId) && !reward.ConvertToCoins)
            shown.push_back(reward.ShardForTokenId);
    }
    ASSERT_FALSE(shown.empty());
    for (const std::string& id : shown) {
        const auto was = std::find_if(shardsBefore.begin(), shardsBefore.end(),
                                      [&](const UserToken& t) { return t.TokenId == id; });
        // A token not owned before the chest counts from 0.
        const int had = was == shardsBefore.end() ? 0 : was->Shards;
        const int now = ShardsOf(id);
        const int level = [&] {
            for (const UserToken& t : User().OwnedTokens())
                if (t.TokenId == id) return t.Level;
            return -1;
        }();
        EXPECT_GE(level, 0) << id << " is not in the collection";
        // A token still at level 0 has to have gained shards; one above it passes on its level.
        EXPECT_TRUE(now > had || level > 0) << id;
    }
    ASSERT_TRUE(RunUntil([] { return Shows("Show All"); }));
    host->Run(80);
    ClickAndSettle(Find("Show All"));
    ASSERT_TRUE(RunUntil([] { return Shows("Grab"); }));
    int flipped = 0;
    for (auto* shard : Find("Shards").GetComponentsInChildren<ShardView>())
        flipped += shard->Flipped() ? 1 : 0;
    // UsedShards says how many of the views this chest filled, so exactly those have to be face
    // up.
    EXPECT_EQ(flipped, engine::SceneManager::FindObjectOfType<OpenChestScene>()->UsedShards());
    ClickAndSettle(Find("Grab"));
    ASSERT_TRUE(
        RunUntil([] { return !engine::SceneManager::GetSceneByName(OpenChestScene::SceneName); }));
}

TEST_F(LobbyPagesTest, AnOfferIsBoughtWithCoinsAndTheServerTakesItsPrice) {
    // Coins first, for essence.
    ClickAndSettle(Find("ICON_Market Button"));
    const int coins = User().Coins();
    const int essence = User().Essence();
    ProductView* coinPack = MarketProduct("CNS_1");
    ASSERT_NE(coinPack, nullptr);
    ClickAndSettle(coinPack->GetNode());
    ASSERT_TRUE(RunUntil([&] { return User().Coins() > coins; }));
    // Checked without a further wait, so the essence has to be gone from the client's data by the
    // time the coins are in.
    EXPECT_EQ(User().Essence(), essence - coinPack->Product().Price);

    const auto& offers = User().SpecialProducts();
    // Picks an offer the test can really buy: priced in coins, within the balance after the coin
    // pack, and not sold out.
    const auto offer = std::find_if(offers.begin(), offers.end(), [](const LdbProduct& p) {
        return p.Currency == Currency::Coins && p.Price <= User().Coins() &&
               p.Purchased < p.Available;
    });
    ASSERT_NE(offer, offers.end()) << "no offer the player can afford";
    // A copy, because the list of offers can change with the server's answer while these values
    // are still needed.
    const LdbProduct bought = *offer;
    const int coinsBefore = User().Coins();
    const int shardsBefore = ShardsOf(bought.ShardId);
    ClickAndSettle(MarketProduct(bought.Id)->GetNode());
    MessageView* confirm = OpenDialog();
    ASSERT_NE(confirm, nullptr);
    ClickAndSettle(confirm->Buttons()[0]->GetNode());
    ASSERT_TRUE(RunUntil([&] { return User().Coins() == coinsBefore - bought.Price; }));
    // The coins, the offer's count and the shards are waited for one by one, so they need not
    // arrive in a single update.
    ASSERT_TRUE(RunUntil([&] {
        const auto& now = User().SpecialProducts();
        return std::any_of(now.begin(), now.end(), [&](const LdbProduct& p) {
            return p.Id == bought.Id && p.Purchased == bought.Purchased + 1;
        });
    }));
    ASSERT_TRUE(RunUntil([&] { return ShardsOf(bought.ShardId) == shardsBefore + bought.Value; }));
}

// The client's store signs its receipts with a key the server does not know.
class ForeignStoreTest : public LobbyPagesTest {
protected:
    // Writes into the directory the host is about to use, so the store finds this key when it
    // starts.
    void BeforeStart() override {
        engine::SettingsStore(directory.Path())
            .Set(std::string(TestStore::ReceiptKeySetting), "not-the-servers");
    }
};

TEST_F(ForeignStoreTest, AReceiptTheServerRefusesBuysNothingAndLosesNothing) {
    ClickAndSettle(Find("ICON_Market Button"));
    const int essence = User().Essence();
    const int coins = User().Coins();
    ProductView* pack = MarketProduct("ESS_1");
    ASSERT_NE(pack, nullptr);
    ClickAndSettle(pack->GetNode());
    // The message marks the point where the refusal has arrived; only then does an unchanged
    // balance mean anything.
    ASSERT_TRUE(RunUntil([] { return MessageScreen::Instance() != nullptr; }));
    EXPECT_EQ(MessageScreen::Message().TextKey, "Purchase_Not_Accepted");
    EXPECT_EQ(User().Essence(), essence);
    EXPECT_EQ(User().Coins(), coins);
    EXPECT_EQ(Store().OpenPurchases(), 1u) << "the store keeps what the server did not grant";
    // The product can be pressed again, so a refused purchase does not block the market.
    EXPECT_TRUE(pack->GetNode().GetComponent<engine::Button>()->Interactable());
    // The message closes and the lobby goes on.
    ClickAndSettle(MessageScreen::Instance()->View()->Buttons()[0]->GetNode());
    ASSERT_TRUE(RunUntil([] { return MessageScreen::Instance() == nullptr; }));
    EXPECT_TRUE(Find("ICON_Market Button").ActiveInHierarchy());
}

TEST_F(LobbyPagesTest, TheAdQuestsVideoPaysItsEssenceOnce) {
    engine::Node& quest = Find("Ad Quest");
    ASSERT_TRUE(quest.ActiveInHierarchy());
    const int essence = User().Essence();
    // Read before the video, so that the payment is compared with what the quest promised.
    const int amount = User().AdQuest().Amount;
    ClickAndSettle(*quest.FindInChildren("Watch"));
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::FindObjectOfType<RewardedVideoOverlay>() &&
               engine::SceneManager::FindObjectOfType<RewardedVideoOverlay>()->Finished();
    }));
    // Closed only once the video has finished, as the essence is expected for a video watched to
    // its end.
    engine::SceneManager::FindObjectOfType<RewardedVideoOverlay>()->Close();
    ASSERT_TRUE(RunUntil([&] { return User().Essence() == essence + amount; }));
    ASSERT_TRUE(RunUntil([&] { return quest.FindInChildren("Countdown")->ActiveSelf(); }));
    EXPECT_FALSE(quest.FindInChildren("Watch")->ActiveSelf());
    // Gives a second payment time to show up before the balance is checked again.
    host->Run(120);
    EXPECT_EQ(User().Essence(), essence + amount);
}

}  // namespace
