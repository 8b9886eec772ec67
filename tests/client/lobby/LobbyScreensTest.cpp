// The lobby's pages as a player sees them, drawn with the game's design database into
// docs/screens: the deck page in each language, a card's dialog, the hand shaking, the chest
// slots, the chest opening, the market, the shops and the quests.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/lobby/OpenChestScene.h"
#include "client/lobby/ui/DeckTokenView.h"
#include "client/lobby/ui/ShardView.h"
#include "client/services/Services.h"
#include "client/services/ads/IAd.h"
#include "client/ui/Locale.h"
#include "tests/client/lobby/LobbyFixture.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// Fills the fixture with the real design data and a user with something to show on each page. This
// happens in the constructor, before a test's body, so a test can still replace any part of it
// before it calls LoadLobby.
class LobbyScreensTest : public LobbyFixture {
protected:
    LobbyScreensTest() {
        std::ifstream file(VESTRIK_LDB_JSON);
        // Reads the whole file into one string; the empty braces are the end-of-stream iterator. A
        // file that could not be opened gives an empty text.
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        Ldb ldb;
        // An EXPECT, because the fatal ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(Json<Ldb>::Read(text, ldb).Ok());
        DataBase::SetLdb(ldb);
        udb().SetDisplayName("Vestrik");
        udb().SetCoins(1480);
        udb().SetEssence(365);
        udb().SetFame(420);
        // A mix of states for the deck page: most tokens are gathered, while NRT_Viking and
        // FRS_Spider have shards but a zero in the last place, so they are not gathered yet.
        udb().SetOwnedTokens({{"NRT_Spearman", 3, 1},
                              {"NRT_Shieldmaiden", 6, 1},
                              {"NRT_Viking", 3, 0},
                              {"FRS_Boar", 0, 2},
                              {"FRS_Spider", 1, 0},
                              {"FRS_Bear", 2, 1},
                              {"BNY_Ghoul", 1, 1},
                              {"BNY_Skeleton", 4, 1}});
        // Three decks of six slots. The first has four cards and two free slots, the others have
        // no cards.
        udb().SetDeckTokenIds(
            {Udb::Deck{"NRT_Spearman", "NRT_Shieldmaiden", "FRS_Boar", "BNY_Ghoul", "", ""},
             Udb::Deck(6), Udb::Deck(6)});
        // The quest times are offsets from the present, so the pictures show the same state
        // whenever the tests run: the strike at 2 of 5, and the video still an hour and twelve
        // minutes away.
        udb().SetStrikeQuest({2, 5, Rarity::Epic, Clock::now() - 1h});
        udb().SetAdQuest({AdReason::QuestEssence, 10, Clock::now() + 1h + 12min});
    }
    void ShowPage(const char* button) {
        Click(Find(button));
        RunUntilDrawn();
    }
    static void SetLanguage(Locale::Locales locale) {
        Locale::SetCurrent(locale);
        Localized::FireLocaleChanged();
    }
    // Finds a card of the token list by its id. An id that is not in the list gives the first card
    // instead of null, so the id passed should be one the user data or the design data holds.
    static DeckTokenView& Card(const std::string& id) {
        for (auto* card : Find("Token List").GetComponentsInChildren<DeckTokenView>()) {
            if (card->Id() == id) return *card;
        }
        return *Find("Token List").GetComponentInChildren<DeckTokenView>();
    }
};

TEST_F(LobbyScreensTest, TheDeckPage) {
    LoadLobby();
    ShowPage("ICON_Deck Button");
    for (const auto& [locale, name] :
         std::vector<std::pair<Locale::Locales, std::string>>{{Locale::Locales::English, "en"},
                                                              {Locale::Locales::Russian, "ru"},
                                                              {Locale::Locales::Thai, "th"}}) {
        SetLanguage(locale);
        RunUntilDrawn();
        Screenshot("deck-" + name, {*Locale::Find("Northerners"), *Locale::Find("Forest"),
                                    *Locale::Find("Boneyard"), *Locale::Find("DeckScreen")});
    }
    SetLanguage(Locale::Locales::English);
    // The button is looked up inside the card's own node, since the other cards of the list can
    // have one of the same name.
    Click(*Card("NRT_Shieldmaiden").GetNode().FindInChildren("Info"));
    RunUntilDrawn();
    Screenshot("deck-card-info", {Locale::Upgrade()});
}

TEST_F(LobbyScreensTest, TheHandShakesForAReplacement) {
    // The deck is full here, all six slots taken, so using a seventh card means that one of the
    // hand has to make room. With a free slot there would be no replacement to ask for.
    udb().SetDeckTokenIds({Udb::Deck{"NRT_Spearman", "NRT_Shieldmaiden", "FRS_Boar", "BNY_Ghoul",
                                     "FRS_Bear", "BNY_Skeleton"},
                           Udb::Deck(6), Udb::Deck(6)});
    // FRS_Spider is gathered in this list, unlike in the fixture's, because it is the card to be
    // put into the deck.
    udb().SetOwnedTokens({{"NRT_Spearman", 3, 1},
                          {"NRT_Shieldmaiden", 6, 1},
                          {"FRS_Boar", 0, 2},
                          {"FRS_Bear", 2, 1},
                          {"BNY_Ghoul", 1, 1},
                          {"BNY_Skeleton", 4, 1},
                          {"FRS_Spider", 0, 1}});
    LoadLobby();
    ShowPage("ICON_Deck Button");
    Click(Card("FRS_Spider").GetNode());
    Click(*Card("FRS_Spider").GetNode().FindInChildren("Use"));
    // A fixed number of frames stops the loop partway through the shaking, which is the moment the
    // picture is meant to show.
    Loop().RunFrames(7);
    Screenshot("deck-hand-shaking", {*Locale::Find("DeckScreen")});
}

TEST_F(LobbyScreensTest, TheChestSlotsAndTheQuests) {
    Services::Ad()->Initialize(false, true, false);
    // One chest in each state, in the order of the slots. The time left of the second is 5 * 3600
    // + 1234 = 19234 seconds, or 5 h 20 min 34 s.
    udb().SetChests(
        std::vector<Chest>{MakeChest("locked", ChestType::Silver, true, false, 0),
                           MakeChest("unlocking", ChestType::Gold, true, true, 5 * 3600 + 1234),
                           MakeChest("ready", ChestType::Bronze, false, false, 0),
                           MakeChest("", ChestType::Wooden, false, false, 0)});
    LoadLobby();
    RunUntilDrawn();
    Screenshot("lobby-chests", {"12h", "Open", "II"});
    // The strike complete and the video ready.
    udb().SetStrikeQuest({5, 5, Rarity::Legendary, Clock::now() - 1h});
    // The time moves from over an hour ahead to a minute ago, which makes the video available
    // without waiting.
    udb().SetAdQuest({AdReason::QuestEssence, 10, Clock::now() - 1min});
    RunUntilDrawn();
    // The text is compared as the label stores it, so the bold tags belong to the expected string.
    Screenshot("lobby-quests", {"Win streak: <b>5/5</b>", *Locale::Find("GetReward"),
                                *Locale::Find("Claim"), "10"});
}

TEST_F(LobbyScreensTest, TheMarketAndTheShops) {
    // An offer shows how many are left, not how many there were: 3 available less 1 purchased
    // gives the "x2" expected in the picture.
    LdbProduct offer;
    offer.Id = "OFF_1";
    offer.Price = 60;
    offer.Currency = Currency::Coins;
    offer.Value = 1;
    offer.ShardId = "FRS_Bear";
    offer.Available = 3;
    offer.Purchased = 1;
    // A copy, so it keeps the currency and the counts of the first offer and differs only in its
    // id, shard and price.
    LdbProduct second = offer;
    second.Id = "OFF_2";
    second.ShardId = "BNY_Lich";
    second.Price = 150;
    udb().SetSpecialProducts(std::vector<LdbProduct>{offer, second});
    LoadLobby();
    ShowPage("ICON_Market Button");
    Screenshot("market", {*Locale::Find("SpecialShop"), *Locale::Find("ChestShop"),
                          *Locale::Find("CoinsShop"), *Locale::Find("EssenceShop"), "x2"});
    Click(Find("Coins Plus"));
    RunUntilDrawn();
    Screenshot("shop-coins", {*Locale::Find("CoinsShop")});
    // The coin shop is closed, and given two frames to go, before the essence shop is opened, so
    // that the second picture shows one dialog.
    Click(engine::SceneManager::FindObjectOfType<MessageView>()->CloseButton()->GetNode());
    Loop().RunFrames(2);
    Click(Find("Essence Plus"));
    RunUntilDrawn();
    Screenshot("shop-essence", {*Locale::Find("EssenceShop")});
}

TEST_F(LobbyScreensTest, TheChestOpening) {
    // The scene has to be registered before Show, which opens it from outside the lobby's own
    // buttons.
    engine::SceneManager::Register(OpenChestScene::SceneName, OpenChestScene::Build);
    LoadLobby();
    RunUntilDrawn();
    // The rewards in the order they are given: six entries with a token's id and a last one with
    // an amount of 200, which the pictures show as "+200".
    OpenChestScene::Show(ChestType::Gold,
                         {{"NRT_Yeti", false, 0, 0},
                          {"FRS_Bear", false, 0, 0},
                          {"BNY_Lich", false, 0, 0},
                          {"NRT_Viking", false, 0, 0},
                          {"FRS_Boar", true, 15, 0},
                          {"BNY_Ghoul", false, 0, 0},
                          {"00000000-0000-0000-0000-000000000000", false, 200, 0}});
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::FindObjectOfType<OpenChestScene>(); }));
    // Mid-flight: the chest open, its shards on their way.
    ASSERT_TRUE(RunUntil([] {
        // The size of the first shard tells how far the flight has come. Waiting for a scale
        // between 0.45 and 0.8 catches it on the way whatever the frame count, and both ends are
        // left out.
        auto* shard = engine::SceneManager::Find("Shards")->GetComponentInChildren<ShardView>();
        const float scale = shard->GetNode().GetTransform().LocalScale().x;
        return scale > 0.45f && scale < 0.8f;
    }));
    // Draws the moment at which the wait stopped. Running on until everything is drawn would carry
    // the shards past it.
    renderer.RenderFrame();
    Screenshot("chest-opening-flight", {"+200"});
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::Find("Show All") != nullptr; }));
    // The button exists before it is pressed, but the scene is given 80 more frames first, so that
    // the click comes after the opening has played on.
    Loop().RunFrames(80);
    Click(*engine::SceneManager::Find("Show All"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::Find("Grab") != nullptr; }));
    Loop().RunFrames(20);
    RunUntilDrawn();
    Screenshot("chest-opening-shards", {*Locale::Find("Grab"), "+200"});
}

}  // namespace
