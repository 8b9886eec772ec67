// The market page and the popup shops against the fake server: the groups and their products,
// paying with coins, essence or through the test store, and what is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/lobby/monitors/MarketPanelUdbMonitor.h"
#include "client/lobby/ui/MarketGroupView.h"
#include "client/lobby/ui/PopupShopContentView.h"
#include "client/lobby/ui/ProductView.h"
#include "client/ui/LootSprite.h"
#include "protocol/packets/lobby/RequestBuyProduct.h"
#include "tests/client/lobby/LobbyFixture.h"

namespace {

// Builds a product from the fields the tests care about. The picture's name goes into ProductId,
// which is not the id sent to the server; that one is Id. Price and currency are what is paid,
// value and valueCurrency what is received.
LdbProduct Product(std::string id, std::string picture, int price, Currency currency, int value,
                   Currency valueCurrency) {
    LdbProduct product;
    product.Id = std::move(id);
    product.ProductId = std::move(picture);
    product.Price = price;
    product.Currency = currency;
    product.Value = value;
    product.ValueCurrency = valueCurrency;
    return product;
}

// Sets up a small market with known prices and gives the tests short ways to reach a product and
// read what was sent. The products are set in the constructor, so a test that needs others
// replaces them before loading the lobby.
class MarketTest : public LobbyFixture {
protected:
    MarketTest() {
        // Works on a copy of the current design data and puts it back whole, so everything not set
        // here stays as the fixture made it.
        Ldb ldb = DataBase::Ldb();
        LdbToken boar;
        boar.Id = "FRS_Boar";
        boar.Camp = Camp::Forest;
        boar.Health = {3, 4};
        boar.Arrows = {1, 3};
        boar.Walls = {0, 0};
        ldb.Tokens = {boar};
        ldb.CoinProducts = {
            Product("CNS_1", "PRD_Coins1", 10, Currency::Essence, 100, Currency::Coins),
            Product("CNS_2", "PRD_Coins2", 25, Currency::Essence, 275, Currency::Coins)};
        ldb.EssenceProducts = {
            Product("ESS_1", "PRD_Essence1", 1, Currency::Inap, 50, Currency::Essence),
            // Not in the test store's catalogue: the store answers with no product.
            Product("ESS_9", "PRD_Essence5", 9, Currency::Inap, 900, Currency::Essence)};
        LdbProduct chest =
            Product("CHS_Bronze", "PRD_ChestBronze", 50, Currency::Essence, 0, Currency::NA);
        // Set apart from the rest because the helper has no argument for it. The confirming
        // dialog's title and contents depend on the kind of chest.
        chest.ChestType = ChestType::Bronze;
        ldb.ChestProducts = {chest};
        DataBase::SetLdb(ldb);
        // The shard offer costs 60 coins and has 3 - 1 = 2 left. It belongs to the user data and
        // not to the design data, so the server can change it while the lobby is open.
        LdbProduct offer = Product("OFF_1", "", 60, Currency::Coins, 1, Currency::NA);
        offer.ShardId = "FRS_Boar";
        offer.Available = 3;
        offer.Purchased = 1;
        udb().SetSpecialProducts(std::vector<LdbProduct>{offer});
    }

    // Collected anew at each call, so the result follows a market that has rebuilt its groups. The
    // order is that of the page: 0 offers, 1 chests, 2 coins, 3 essence.
    static std::vector<MarketGroupView*> Groups() {
        std::vector<MarketGroupView*> groups;
        for (auto* group : Find("Shop List").GetComponentsInChildren<MarketGroupView>())
            groups.push_back(group);
        return groups;
    }
    // The indices are not checked, so the market must be on screen and the group must hold that
    // many products. ProductOf(2, 1), for one, is the second coin pack, CNS_2.
    static ProductView& ProductOf(int group, int product) {
        return *Groups()[static_cast<size_t>(group)]->ProductViews()[static_cast<size_t>(product)];
    }
    // Looks at the node's own switch only. The node has to exist, as a hidden price is still part
    // of the product and merely inactive.
    static bool Shown(ProductView& view, std::string_view name) {
        return view.GetNode().FindInChildren(name)->ActiveSelf();
    }
    static std::string TextIn(engine::Node& node, std::string_view name) {
        return node.FindInChildren(name)->GetComponent<engine::Text>()->GetText();
    }
    // A price button's or badge's value.
    static std::string ValueIn(engine::Node& node, std::string_view name) {
        // Goes through the named node first, because several prices and badges in one product have
        // a child called "Value".
        return TextIn(*node.FindInChildren(name), "Value");
    }
    static MessageView* OpenDialog() {
        return engine::SceneManager::FindObjectOfType<MessageView>();
    }
    // The ids in the order the requests were sent, one for each request, so the size of the list
    // is also the number of purchases asked for.
    std::vector<std::string> Bought() const {
        std::vector<std::string> ids;
        for (const auto& packet : Sent<RequestBuyProduct>())
            ids.push_back(packet.Id);
        return ids;
    }
    void ShowMarket() {
        LoadLobby();
        Click(Find("ICON_Market Button"));
        RunUntilDrawn();
    }
    bool Interactable(ProductView& view) {
        return view.GetNode().GetComponent<engine::Button>()->Interactable();
    }
};

TEST_F(MarketTest, TheMarketListsTheOffersChestsAndPacksWithTheirPrices) {
    ShowMarket();
    const auto groups = Groups();
    ASSERT_EQ(groups.size(), 4u);
    const std::vector<std::string> titles{"Special Offers", "Chests", "Coin Shop", "Essence Shop"};
    // Follows from the constructor: one offer, one chest, two coin packs and two essence packs.
    const std::vector<size_t> counts{1, 1, 2, 2};
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i]
                      ->GetNode()
                      .FindInChildren("Group Title")
                      ->GetComponent<engine::Text>()
                      ->GetText(),
                  titles[i]);
        EXPECT_EQ(groups[i]->ProductViews().size(), counts[i]);
    }
    ProductView& offer = ProductOf(0, 0);
    EXPECT_TRUE(Shown(offer, "Stack Count"));
    EXPECT_EQ(ValueIn(offer.GetNode(), "Stack Count"), "x2");
    EXPECT_TRUE(Shown(offer, "Coins Price"));
    EXPECT_FALSE(Shown(offer, "Essence Price"));
    EXPECT_EQ(ValueIn(offer.GetNode(), "Coins Price"), "60");

    // The pack CNS_2 is paid in essence and gives 275 coins, so the essence sign belongs to its
    // price and the coin sign to its value. It has no stock to count, hence no badge.
    ProductView& pack = ProductOf(2, 1);
    EXPECT_FALSE(Shown(pack, "Stack Count"));
    EXPECT_TRUE(Shown(pack, "Essence Price"));
    EXPECT_TRUE(Shown(pack, "Coins Value"));
    EXPECT_FALSE(Shown(pack, "Essence Value"));
    EXPECT_EQ(TextIn(pack.GetNode(), "Coins Value"), "275");
    // The caption is the picture's name; the picture is drawn at half its art's size.
    EXPECT_EQ(TextIn(pack.GetNode(), "Product Name"), "Pouch of Coins");
    EXPECT_EQ(pack.GetNode().FindInChildren("Picture")->GetComponent<LootSprite>()->ResourcePath(),
              "PRD_Coins2@0.5");

    ProductView& inap = ProductOf(3, 0);
    EXPECT_TRUE(Shown(inap, "Inap Price"));
    // The text of a store price comes from the store, so it is only required to be there.
    EXPECT_NE(ValueIn(inap.GetNode(), "Inap Price"), "");

    // A new offer list from the server replaces the group's products.
    udb().SetSpecialProducts(std::vector<LdbProduct>{});
    Loop().RunFrames(2);
    // The groups are fetched again, since the new list may have replaced the views. The group
    // itself stays in its place, with no products.
    EXPECT_TRUE(Groups()[0]->ProductViews().empty());
}

// With 20 coins against a price of 60 the purchase cannot go on, and the coin shop opens in place
// of a confirmation.
TEST_F(MarketTest, TooFewCoinsOpenTheCoinShopAndClosingItBuysNothing) {
    udb().SetCoins(20);
    ShowMarket();
    ProductView& offer = ProductOf(0, 0);
    Click(offer.GetNode());
    // The product is disabled from the click until the purchase has ended one way or another.
    // Closing the shop counts as an end too, so it can be pressed again afterwards.
    EXPECT_FALSE(Interactable(offer));
    Loop().RunFrame();
    MessageView* shop = OpenDialog();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->TitleText()->Text()->GetText(), "Coin Shop");
    EXPECT_EQ(shop->GetNode().GetComponentsInChildren<ProductView>().size(), 2u);
    RunUntilDrawn();
    Click(shop->CloseButton()->GetNode());
    Loop().RunFrames(3);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_TRUE(Interactable(offer));
    Settle();
    EXPECT_TRUE(Bought().empty());
}

TEST_F(MarketTest, ABoughtCoinPackClosesThePopupAndItsCoinsFlyToTheHeader) {
    // Enough for the first pack, which costs 10 essence, so the purchase goes through without a
    // detour to the essence shop.
    udb().SetEssence(100);
    LoadLobby();
    RunUntilDrawn();
    Click(Find("Coins Plus"));
    MessageView* shop = OpenDialog();
    ASSERT_NE(shop, nullptr);
    RunUntilDrawn();
    // Tells when the popup has been destroyed; the plain pointer must not be used after that.
    const engine::Handle<MessageView> open = shop;
    auto products = shop->GetNode().GetComponentsInChildren<ProductView>();
    ASSERT_EQ(products.size(), 2u);
    Click(products[0]->GetNode());
    ASSERT_TRUE(RunUntil([&] { return !open; }));
    // Checked right when the popup goes, before more frames are run, because the flying coins
    // exist only for a short time.
    ASSERT_EQ(Lobby()->FindRoot("Canvas")->FindInChildren("Coin Projectile") != nullptr, true);
    ASSERT_TRUE(RunUntil([&] { return Bought().size() == 1; }));
    EXPECT_EQ(Bought()[0], "CNS_1");
    // Each drop reaches the counter and goes.
    Loop().RunFrames(80);
    EXPECT_EQ(Lobby()->FindRoot("Canvas")->FindInChildren("Coin Projectile"), nullptr);
}

TEST_F(MarketTest, AShardOfferIsConfirmedThenFliesToTheDeckTab) {
    // Covers both purchases of this test, 60 coins each, so neither of them ends in the coin shop.
    udb().SetCoins(500);
    ShowMarket();
    Click(ProductOf(0, 0).GetNode());
    Loop().RunFrame();
    MessageView* confirm = OpenDialog();
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->Buttons().size(), 1u);
    EXPECT_EQ(confirm->Buttons()[0]->GetComponent<ButtonWithValue>()->Value()->GetText(), "60");
    RunUntilDrawn();
    Click(confirm->Buttons()[0]->GetNode());
    Loop().RunFrame();
    // The flying picture is looked for one frame after the confirmation, while it is still on its
    // way to the tab.
    EXPECT_NE(Lobby()->FindRoot("Canvas")->FindInChildren("Product"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Bought().size() == 1; }));
    EXPECT_EQ(Bought()[0], "OFF_1");

    // With no deck tab to fly to, it is bought all the same.
    Find("ICON_Deck Button").SetTag("");
    // The deck button has lost its tag, by which the flight finds its target. The request must
    // still go out, so the purchase cannot depend on the flight being shown.
    Click(ProductOf(0, 0).GetNode());
    Loop().RunFrame();
    ASSERT_NE(OpenDialog(), nullptr);
    RunUntilDrawn();
    Click(OpenDialog()->Buttons()[0]->GetNode());
    ASSERT_TRUE(RunUntil([&] { return Bought().size() == 2; }));
}

TEST_F(MarketTest, AChestProductAsksFirstWithTheChestsContents) {
    udb().SetEssence(80);
    ShowMarket();
    Click(ProductOf(1, 0).GetNode());
    Loop().RunFrame();
    MessageView* confirm = OpenDialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->TitleText()->Text()->GetText(), "Bronze Chest");
    engine::Node& content = confirm->GetNode();
    // The same dialog content also serves chests that wait in a slot. For a bought chest the line
    // about opening at once is shown, and those for unlocking and opening now are hidden.
    EXPECT_TRUE(content.FindInChildren("Unlock Immediately")->ActiveSelf());
    EXPECT_FALSE(content.FindInChildren("Unlock")->ActiveSelf());
    EXPECT_FALSE(content.FindInChildren("Open Now")->ActiveSelf());
    // The rarities shown depend on the chest: a bronze one promises rare shards but no epic ones.
    EXPECT_TRUE(content.FindInChildren("Rare")->ActiveSelf());
    EXPECT_FALSE(content.FindInChildren("Epic")->ActiveSelf());
    EXPECT_EQ(TextIn(content, "Shards"), "Shards in chest: 4");
    RunUntilDrawn();
    // Closing sends nothing; the button buys.
    Click(confirm->CloseButton()->GetNode());
    Loop().RunFrame();
    Settle();
    EXPECT_TRUE(Bought().empty());
    // The closed dialog has left the product usable, so the same click opens it a second time.
    Click(ProductOf(1, 0).GetNode());
    Loop().RunFrame();
    RunUntilDrawn();
    Click(OpenDialog()->Buttons()[0]->GetNode());
    ASSERT_TRUE(RunUntil([&] { return Bought().size() == 1; }));
    EXPECT_EQ(Bought()[0], "CHS_Bronze");
}

TEST_F(MarketTest, TheStoresReceiptGoesToTheServerAndAStoreWithNoProductBuysNothing) {
    ShowMarket();
    ProductView& known = ProductOf(3, 0);
    // A product paid through the store skips the dialog: the store is asked first, and the server
    // gets the request with the receipt and the transaction id the store handed out.
    Click(known.GetNode());
    ASSERT_TRUE(RunUntil([&] { return Bought().size() == 1; }));
    const RequestBuyProduct sent = Sent<RequestBuyProduct>()[0];
    EXPECT_EQ(sent.Id, "ESS_1");
    EXPECT_FALSE(sent.Receipt.empty());
    EXPECT_FALSE(sent.TransactionId.empty());

    // The store cannot sell what it does not have: its callback brings no product.
    ProductView& unknown = ProductOf(3, 1);
    Click(unknown.GetNode());
    Loop().RunFrames(3);
    // The failed purchase has ended as well, so the product can be pressed again, and the count
    // below still holds just the first one.
    EXPECT_TRUE(Interactable(unknown));
    Settle();
    EXPECT_EQ(Bought().size(), 1u);
}

TEST_F(MarketTest, AProductPricedInNothingIsDeliveredAtOnce) {
    Ldb ldb = DataBase::Ldb();
    // Takes the place of both coin packs, before the lobby is loaded, so the free product is the
    // first of its group.
    ldb.CoinProducts = {Product("CNS_FREE", "PRD_Coins1", 0, Currency::NA, 10, Currency::Coins)};
    DataBase::SetLdb(ldb);
    // With nothing in either currency, the purchase can go through only if no balance is asked
    // for.
    udb().SetCoins(0);
    udb().SetEssence(0);
    ShowMarket();
    ProductView& free = ProductOf(2, 0);
    for (const char* price : {"Inap Price", "Coins Price", "Essence Price"})
        EXPECT_FALSE(Shown(free, price)) << price;
    Click(free.GetNode());
    ASSERT_TRUE(RunUntil([&] { return Bought().size() == 1; }));
    // Neither a confirmation nor a shop has opened on the way: the single click was enough.
    EXPECT_EQ(OpenDialog(), nullptr);
}

}  // namespace
