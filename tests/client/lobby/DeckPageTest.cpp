// The deck page against the fake server: the cards' progress and costs from the design
// constants, putting a token into the active deck, the shaking hand, the deck selectors and
// paying for a token's next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/lobby/monitors/DeckPanelUdbMonitor.h"
#include "client/lobby/ui/DeckTokenCampView.h"
#include "client/lobby/ui/DeckTokenView.h"
#include "client/lobby/ui/TokenHandView.h"
#include "engine/platform/LogCapture.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"
#include "protocol/packets/lobby/RequestChangeDeck.h"
#include "protocol/packets/lobby/RequestUpgradeToken.h"
#include "tests/client/lobby/LobbyFixture.h"

namespace {

// Builds a design token that differs from the others in id, camp, rarity and needed fame. Health,
// arrows and walls are the same for all, as no test here looks at them.
LdbToken Token(std::string id, Camp camp, Rarity rarity, FameLevel fame = FameLevel::FameLevel1) {
    LdbToken token;
    token.Id = std::move(id);
    token.Camp = camp;
    token.Rarity = rarity;
    token.FameLevel = fame;
    token.Health = {2, 3};
    token.Arrows = {1, 5};
    token.Walls = {0, 0};
    return token;
}

// Fills the design tokens, the collection and the decks before any page exists. A test may replace
// parts of this first and then call ShowDeck, so that the page is drawn from the data it needs.
class DeckPageTest : public LobbyFixture {
protected:
    // Starts from a copy of the design data the base fixture has set, so its constants for shards,
    // coins and fame stay in force when the copy is put back.
    DeckPageTest() {
        Ldb ldb = DataBase::Ldb();
        ldb.Tokens = {
            Token("NRT_Spearman", Camp::Northerners, Rarity::Common),
            Token("NRT_Viking", Camp::Northerners, Rarity::Rare),
            Token("NRT_Yeti", Camp::Northerners, Rarity::Legendary, FameLevel::FameLevel5),
            Token("FRS_Boar", Camp::Forest, Rarity::Common),
            Token("FRS_Bear", Camp::Forest, Rarity::Epic),
            Token("BNY_Ghoul", Camp::Boneyard, Rarity::Common),
            Token("BNY_Lich", Camp::Boneyard, Rarity::Rare),
            Token("TUT_Recruit", Camp::Tutorial, Rarity::Common)};
        // Applies to the last entry, so TUT_Recruit must stay at the end of the list above.
        ldb.Tokens.back().Internal = true;
        DataBase::SetLdb(ldb);
        // Each entry holds the token id, its shards and its level. NRT_Viking has 3 shards at
        // level 0, so it can be gathered; NRT_Yeti is missing and so counts as not owned.
        udb().SetOwnedTokens({{"NRT_Spearman", 1, 1},
                              {"NRT_Viking", 3, 0},
                              {"FRS_Boar", 0, 2},
                              {"FRS_Bear", 5, 1},
                              {"BNY_Ghoul", 0, 1},
                              {"BNY_Lich", 0, 1}});
        // Three decks of six slots. In the first, slots 0 to 2 are taken and slot 3 is the first
        // free one; the other two decks are empty.
        udb().SetDeckTokenIds({Udb::Deck{"NRT_Spearman", "FRS_Boar", "BNY_Ghoul", "", "", ""},
                               Udb::Deck(6), Udb::Deck(6)});
    }
    // Reaches the page as a player does, through the lobby's deck button.
    void ShowDeck() {
        LoadLobby();
        Click(Find("ICON_Deck Button"));
        RunUntilDrawn();
    }
    // Looks the card up afresh on each call, so a test sees the current card after a redraw. For
    // an unknown id it records a failure and returns the first card, because a reference must
    // refer to something.
    static DeckTokenView& Card(const std::string& id) {
        for (auto* card : Find("Token List").GetComponentsInChildren<DeckTokenView>()) {
            if (card->Id() == id) return *card;
        }
        ADD_FAILURE() << "no card " << id;
        return *Find("Token List").GetComponentInChildren<DeckTokenView>();
    }
    static bool Shown(DeckTokenView& card, std::string_view part) {
        return card.GetNode().FindInChildren(part)->ActiveSelf();
    }
    // The text sits in a child named Value below the part, so the part must be one that has such a
    // child.
    static std::string TextIn(DeckTokenView& card, std::string_view part) {
        return card.GetNode()
            .FindInChildren(part)
            ->FindChild("Value")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    void ClickPart(const std::string& id, std::string_view part) {
        Click(*Card(id).GetNode().FindInChildren(part));
    }
    // Hand slots are counted from 0, in step with the positions in a deck.
    static TokenHandView& Hand(int slot) {
        return *Find("Hand Slot " + std::to_string(slot)).GetComponent<TokenHandView>();
    }
    // The path holds both the rarity and the state, such as Card_Rare_Disabled, so one comparison
    // covers the two.
    static std::string Background(DeckTokenView& card) {
        return card.GetNode().FindChild("Face")->GetComponent<LootSprite>()->ResourcePath();
    }
    static MessageView* OpenDialog() {
        return engine::SceneManager::FindObjectOfType<MessageView>();
    }
    // The dialog of that title among those open.
    static MessageView* Dialog(const std::string& title) {
        // Goes through the roots of all the loaded scenes, because two dialogs can be open
        // together: the coin shop comes up while the gathering dialog is still there. A search by
        // type alone would return just one of them.
        for (size_t s = 0; s < engine::SceneManager::SceneCount(); ++s) {
            engine::Scene* scene = engine::SceneManager::GetSceneAt(s);
            for (size_t r = 0; scene && r < scene->RootCount(); ++r) {
                for (auto* view : scene->Root(r)->GetComponentsInChildren<MessageView>()) {
                    if (view->TitleText()->Text()->GetText() == title) return view;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(DeckPageTest, EachCardShowsItsProgressAndCostFromTheDesignConstants) {
    // 350 fame passes the steps 100 and 300 but not 600, which makes the third level. It is below
    // the level V that NRT_Yeti needs.
    udb().SetFame(350);  // fame level III
    ShowDeck();
    struct Case {
        const char* id;
        const char* bar;    // the bar shown
        const char* value;  // its value, or none
        bool info, upgrade, use;
        const char* background;
        int level;
    };
    // The last column is an index counted from 0, not the stored level: FRS_Boar is stored at
    // level 2 and gives 1, while cards at stored level 1, or not gathered yet, give 0.
    const std::vector<Case> cases{
        // Not owned, fame level V needed: the fame bar at 0.
        {"NRT_Yeti", "Disabled Shards Bar", nullptr, true, false, false, "Card_Legendary_Disabled",
         0},
        // Gathered, in the deck: shards towards upgrading (Common: 4).
        {"NRT_Spearman", "Shards Bar", "1/4", true, false, false, "Card_Common_Used", 0},
        // Level 0 at the collect threshold (Rare: 3): gather for its price (40).
        {"NRT_Viking", "Upgrade Bar", nullptr, false, true, false, "Card_Rare_Disabled", 0},
        // Upgraded: completed, level index 1, never an upgrade.
        {"FRS_Boar", "Completed Bar", nullptr, true, false, false, "Card_Common_Used", 1},
        // Gathered, not in the deck, enough to upgrade (Epic: 8 shards; it has 5).
        {"FRS_Bear", "Shards Bar", "5/8", true, false, true, "Card_Epic_Normal", 0},
        {"BNY_Lich", "Shards Bar", "0/6", true, false, true, "Card_Rare_Normal", 0},
    };
    // All the bars a card can show here. Each is checked on each card, so a second bar left
    // visible fails the test.
    const std::vector<std::string> bars{"Shards Bar",  "Disabled Shards Bar", "Completed Bar",
                                        "Upgrade Bar", "One Shard Bar",       "Coins Bar"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DeckTokenView& card = Card(c.id);
        for (const std::string& bar : bars)
            EXPECT_EQ(Shown(card, bar), bar == c.bar) << bar;
        // Rows without a value skip the text, since only the shard counters are compared.
        if (c.value) EXPECT_EQ(TextIn(card, c.bar), c.value);
        EXPECT_EQ(Shown(card, "Info"), c.info);
        EXPECT_EQ(Shown(card, "Upgrade"), c.upgrade);
        EXPECT_EQ(Shown(card, "Use"), c.use);
        EXPECT_EQ(Background(card), std::string("art/lobby/") + c.background);
        EXPECT_EQ(card.Level(), c.level);
    }
    DeckTokenView& yeti = Card("NRT_Yeti");
    EXPECT_EQ(
        yeti.GetNode().FindInChildren("Fame")->GetComponent<Localized>()->Text()->GetText().find(
            "V") != std::string::npos,
        true);
    // The gather price on the dialog's upgrade button.
    ClickPart("NRT_Viking", "Upgrade");
    ASSERT_NE(OpenDialog(), nullptr);
    // The dialog has a single button, which is why the tests can take the first one without
    // searching.
    ASSERT_EQ(OpenDialog()->Buttons().size(), 1u);
    auto* upgrade = OpenDialog()->Buttons()[0]->GetComponent<ButtonWithValue>();
    // At level 0 the button offers gathering. Its price is the Rare entry of the collect prices,
    // 40, and not that of an upgrade, 150.
    EXPECT_EQ(upgrade->Caption()->Text()->GetText(), Locale::Gather());
    EXPECT_EQ(upgrade->Value()->GetText(), "40");

    // Internal tokens are not listed; camps in their order.
    const auto camps = Find("Token List").GetComponentsInChildren<DeckTokenCampView>();
    // The eight tokens belong to four camps, but the only one of the Tutorial camp is internal, so
    // three sections remain.
    ASSERT_EQ(camps.size(), 3u);
    // Northerners come first with three tokens, then Forest with two.
    EXPECT_EQ(camps[0]->TokenViews().size(), 3u);
    EXPECT_EQ(camps[1]->TokenViews().size(), 2u);
}

TEST_F(DeckPageTest, UsingATokenFillsTheFirstEmptySlotAndTheHandWaitsForTheServer) {
    ShowDeck();
    EXPECT_EQ(Hand(3).TokenId(), "");
    ClickPart("BNY_Lich", "Use");
    // The user's deck changes at once on the client, while the hand below still shows the old
    // state.
    EXPECT_EQ(udb().DeckTokenIds()[0][3], "BNY_Lich");
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestChangeDeck>().size() == 1; }));
    const RequestChangeDeck sent = Sent<RequestChangeDeck>()[0];
    EXPECT_EQ(sent.ActiveDeck, 0);
    // The three decks are sent as one flat list, 3 * 6 = 18 ids, so index 3 is slot 3 of the first
    // deck.
    ASSERT_EQ(sent.DeckTokenIds.size(), 18u);
    EXPECT_EQ(sent.DeckTokenIds[3], "BNY_Lich");
    EXPECT_EQ(sent.DeckTokenIds[4], "");
    // No redraw before the server's deck notification.
    Loop().RunFrames(3);
    EXPECT_EQ(Hand(3).TokenId(), "");
    // The body of the request is sent back as the notification, which stands for a server that
    // accepts the deck as it is.
    server.Push("NotificationDeckChanged", Json<RequestChangeDeck>::Write(sent));
    ASSERT_TRUE(RunUntil([&] { return Hand(3).TokenId() == "BNY_Lich"; }));
}

TEST_F(DeckPageTest, AFullDeckShakesTheHandAndTheTappedSlotIsReplaced) {
    // No slot is free in this deck, so using another token must ask which one to replace.
    udb().SetDeckTokenIds(
        {Udb::Deck{"NRT_Spearman", "FRS_Boar", "BNY_Ghoul", "FRS_Bear", "NRT_Spearman", "FRS_Boar"},
         Udb::Deck(6), Udb::Deck(6)});
    udb().SetOwnedTokens({{"NRT_Spearman", 1, 1},
                          {"FRS_Boar", 0, 2},
                          {"BNY_Ghoul", 0, 1},
                          {"FRS_Bear", 5, 1},
                          {"BNY_Lich", 0, 1}});
    ShowDeck();
    ClickPart("BNY_Lich", "Use");
    // The whole hand shakes, since any of the six slots may be chosen.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Hand(i).Shaking()) << i;
    // A few frames go by so that the tap lands while the slots are still moving.
    Loop().RunFrames(5);
    Click(Hand(4).GetNode());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Hand(i).Shaking()) << i;
    // Just slot 4 has changed, from NRT_Spearman to BNY_Lich. FRS_Boar stays in both its places.
    EXPECT_EQ(udb().DeckTokenIds()[0], (Udb::Deck{"NRT_Spearman", "FRS_Boar", "BNY_Ghoul",
                                                  "FRS_Bear", "BNY_Lich", "FRS_Boar"}));
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestChangeDeck>().size() == 1; }));
    EXPECT_EQ(Sent<RequestChangeDeck>()[0].DeckTokenIds[4], "BNY_Lich");
    EXPECT_EQ(Sent<RequestChangeDeck>()[0].DeckTokenIds.size(), 18u);
}

TEST_F(DeckPageTest, TheSelectorsSwitchTheActiveDeck) {
    ShowDeck();
    // The selector of the active deck is disabled. The labels count from 1 but the active deck
    // from 0, so Deck 1 is index 0.
    EXPECT_FALSE(Find("Deck 1").GetComponent<engine::Button>()->Interactable());
    EXPECT_TRUE(Find("Deck 2").GetComponent<engine::Button>()->Interactable());
    Click(Find("Deck 2"));
    Loop().RunFrame();
    EXPECT_EQ(udb().ActiveDeck(), 1);
    EXPECT_FALSE(Find("Deck 2").GetComponent<engine::Button>()->Interactable());
    // The second deck is empty, so the hand has been redrawn from it and not from the first.
    EXPECT_EQ(Hand(0).TokenId(), "");
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestChangeDeck>().size() == 1; }));
    // Switching decks uses the same request as changing one, with the new active index.
    EXPECT_EQ(Sent<RequestChangeDeck>()[0].ActiveDeck, 1);
}

TEST_F(DeckPageTest, GatheringPaysTheServerAndEstimatesLocallyAndTooFewCoinsBuyNothing) {
    udb().SetCoins(30);
    ShowDeck();
    // Opens the gathering dialog from the card and taps its only button. What follows depends on
    // the coins held at that moment.
    const auto gather = [&] {
        ClickPart("NRT_Viking", "Upgrade");
        ASSERT_NE(OpenDialog(), nullptr);
        RunUntilDrawn();
        Click(OpenDialog()->Buttons()[0]->GetNode());
    };
    // 30 coins, 40 needed: the coin shop; closing it buys nothing and closes the dialog.
    gather();
    ASSERT_TRUE(RunUntil([&] { return Dialog("Coin Shop") != nullptr; }));
    RunUntilDrawn();
    // Picks the shop by its title, as the gathering dialog is open as well.
    Click(Dialog("Coin Shop")->CloseButton()->GetNode());
    ASSERT_TRUE(RunUntil([&] { return OpenDialog() == nullptr; }));
    // Two more polls must reach the server before the absence of a request means anything.
    Settle();
    EXPECT_TRUE(Sent<RequestUpgradeToken>().empty());
    EXPECT_EQ(udb().Coins(), 30);

    udb().SetCoins(100);
    // Lets the new coin value reach the page before the second try.
    Loop().RunFrame();
    gather();
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestUpgradeToken>().size() == 1; }));
    EXPECT_EQ(Sent<RequestUpgradeToken>()[0].Id, "NRT_Viking");
    // 100 - 40 = 60, taken off before the server has answered.
    EXPECT_EQ(udb().Coins(), 60);
    const auto& owned = udb().OwnedTokens();
    const auto viking = std::find_if(owned.begin(), owned.end(),
                                     [](const UserToken& t) { return t.TokenId == "NRT_Viking"; });
    // Checked before the iterator is dereferenced below.
    ASSERT_NE(viking, owned.end());
    // Gathering raises level 0 to 1 and spends the 3 shards a Rare token needs, so none of its 3
    // are left.
    EXPECT_EQ(viking->Level, 1);
    EXPECT_EQ(viking->Shards, 0);
    ASSERT_TRUE(RunUntil([&] { return OpenDialog() == nullptr; }));
}

// The server refuses the gathering: its notifications of the collection and the values as they
// were replace the local estimate, and the card offers the gathering again.
TEST_F(DeckPageTest, ARefusedGatheringComesBackToWhatTheServerKeeps) {
    udb().SetCoins(100);
    // A copy taken before the tap, because the local estimate changes the user's own list. It
    // later serves as the server's unchanged collection.
    const std::vector<UserToken> kept = udb().OwnedTokens();
    ShowDeck();
    ClickPart("NRT_Viking", "Upgrade");
    ASSERT_NE(OpenDialog(), nullptr);
    RunUntilDrawn();
    Click(OpenDialog()->Buttons()[0]->GetNode());
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestUpgradeToken>().size() == 1; }));
    EXPECT_EQ(udb().Coins(), 60);
    // At its estimated level 1 the card already counts shards towards an upgrade, which shows that
    // the estimate was drawn.
    EXPECT_TRUE(Shown(Card("NRT_Viking"), "Shards Bar"));

    NotificationLootChanged loot;
    loot.OwnedTokens = kept;
    server.Push(std::string(NotificationLootChanged::PacketName),
                Json<NotificationLootChanged>::Write(loot));
    // Coins and collection come back in separate notifications. If either were missing, part of
    // the estimate would stay.
    server.Push("NotificationUserValuesChanged",
                R"({"Status":0,"Coins":100,"Essence":40,"Fame":350})");
    ASSERT_TRUE(RunUntil([&] { return udb().Coins() == 100; }));
    // Waits for the card as well as the coins, since the two notifications need not take effect in
    // the same frame.
    ASSERT_TRUE(RunUntil([&] { return Shown(Card("NRT_Viking"), "Upgrade Bar"); }));
    EXPECT_TRUE(Shown(Card("NRT_Viking"), "Upgrade"));
}

TEST_F(DeckPageTest, ADeckNamingTokensTheDesignDatabaseLacksShowsThemEmpty) {
    // Created before the deck is set, so it catches what is logged while the page is drawn.
    engine::LogCapture log;
    udb().SetDeckTokenIds(
        {Udb::Deck{"NRT_Spearman", "XXX_Gone", "", "", "", ""}, Udb::Deck(6), Udb::Deck(6)});
    ShowDeck();
    EXPECT_EQ(Hand(0).TokenId(), "NRT_Spearman");
    EXPECT_TRUE(Hand(0).GetNode().FindInChildren("Token View")->ActiveSelf());
    // The unknown id keeps its place in the deck, but its slot shows no token; the slot before it
    // is not affected.
    EXPECT_FALSE(Hand(1).GetNode().FindInChildren("Token View")->ActiveSelf());
    // At least once and not exactly once, as the page may be drawn more than once.
    EXPECT_GE(log.Count("XXX_Gone"), 1);
}

TEST_F(DeckPageTest, FewerCampsLeaveNoSectionsBehind) {
    ShowDeck();
    ASSERT_EQ(Find("Token List").GetComponentsInChildren<DeckTokenCampView>().size(), 3u);
    Ldb ldb = DataBase::Ldb();
    // Leaves the two Forest tokens and so a single camp.
    std::erase_if(ldb.Tokens, [](const LdbToken& t) { return t.Camp != Camp::Forest; });
    DataBase::SetLdb(ldb);
    // The same collection is set again so that the page redraws with the changed design data.
    udb().SetOwnedTokens(udb().OwnedTokens());
    Loop().RunFrames(2);
    // Two of the three sections must be gone, not just emptied.
    EXPECT_EQ(Find("Token List").GetComponentsInChildren<DeckTokenCampView>().size(), 1u);
}

}  // namespace
