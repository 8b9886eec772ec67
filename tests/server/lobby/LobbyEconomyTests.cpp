/*
 * Checks how the lobby spends and grants coins, essence and shards: upgrading tokens, buying
 * currency packs and chests, redeeming store receipts, and daily special offers. Each test sets
 * exact balances, sends a request and compares the balance left over. A refusal shows up as
 * unchanged values in the usual notifications, not as an error status, so the tests look at
 * amounts. Several tests build on state left by their own earlier purchases, so the order of calls
 * within them matters.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"
#include "protocol/packets/lobby/NotificationMarketChanged.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/RequestBuyProduct.h"
#include "protocol/packets/lobby/RequestUpgradeToken.h"
#include "server/game/lobby/Economy.h"
#include "server/game/lobby/StoreReceipt.h"
#include "tests/server/lobby/LobbyFixture.h"

namespace {

using server::StoreReceipt;

class LobbyEconomyTest : public LobbyFixture {
protected:
    LobbyEconomyTest() { Join("alice"); }

    void Give(const std::string& login, UserToken token, std::int32_t coins,
              std::int32_t essence = 0) {
        Edit(login, [&](server::LobbyUser& user) {
            // Drops an entry for the same token first, so the user never holds it twice and the
            // lookup by id finds the amounts given here.
            std::erase_if(user.OwnedTokens,
                          [&](const UserToken& t) { return t.TokenId == token.TokenId; });
            user.OwnedTokens.push_back(token);
            user.Coins = coins;
            user.Essence = essence;
        });
    }

    // Products paid in game currency need no receipt, so both store fields default to empty.
    Notifications Buy(const std::string& id, const std::string& receipt = "",
                      const std::string& transactionId = "", const std::string& login = "alice") {
        return Send(login, RequestBuyProduct{id, receipt, transactionId});
    }
};

TEST_F(LobbyEconomyTest, GatheringAndUpgradingPayShardsAndCoinsByRarity) {
    // Rare: collect 3 shards and 40 coins, upgrade 6 shards and 150 coins.
    const std::string rare = "NRT_SnowWolf";
    // The numbers in the table below are those of a rare token; this stops the test early if the
    // design data gives the token another rarity.
    ASSERT_EQ(Token(rare).Rarity, Rarity::Rare);
    struct Case {
        const char* what;
        UserToken before;
        std::int32_t coins;
        UserToken after;
        std::int32_t coinsAfter;
    };
    // Level 0 means not gathered yet, and gathering leads to level 1. From 4 shards and 45 coins
    // it takes 3 and 40, leaving 1 and 5. An upgrade from 7 shards and 150 coins takes 6 and 150,
    // leaving 1 and 0. Each price is tried at the exact amount and one below it, and a refusal
    // takes neither shards nor coins.
    const Case cases[] = {
        {"gathers", {rare, 4, 0}, 45, {rare, 1, 1}, 5},
        {"gathers with exactly enough", {rare, 3, 0}, 40, {rare, 0, 1}, 0},
        {"one shard short", {rare, 2, 0}, 1000, {rare, 2, 0}, 1000},
        {"one coin short", {rare, 3, 0}, 39, {rare, 3, 0}, 39},
        {"upgrades", {rare, 7, 1}, 150, {rare, 1, 2}, 0},
        {"upgrade a shard short", {rare, 5, 1}, 1000, {rare, 5, 1}, 1000},
        {"upgrade a coin short", {rare, 6, 1}, 149, {rare, 6, 1}, 149},
        {"already at the last level", {rare, 20, 2}, 5000, {rare, 20, 2}, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Give("alice", c.before, c.coins);
        const Notifications sent = Send("alice", RequestUpgradeToken{rare});
        // The same two notifications come whether the request was carried out or refused, so the
        // client ends up with the stored values either way.
        EXPECT_EQ(Names(sent), (std::vector<std::string>{"NotificationLootChanged",
                                                         "NotificationUserValuesChanged"}));
        const auto loot = Find<NotificationLootChanged>(sent);
        const auto token = std::find_if(loot.OwnedTokens.begin(), loot.OwnedTokens.end(),
                                        [&](const UserToken& t) { return t.TokenId == rare; });
        // Must stop the test here, as the iterator is dereferenced right after.
        ASSERT_NE(token, loot.OwnedTokens.end());
        EXPECT_EQ(token->Shards, c.after.Shards);
        EXPECT_EQ(token->Level, c.after.Level);
        EXPECT_EQ(Find<NotificationUserValuesChanged>(sent).Coins, c.coinsAfter);
        EXPECT_EQ(Stored("alice").Coins, c.coinsAfter);
    }
}

TEST_F(LobbyEconomyTest, ATokenNotOwnedCannotBeUpgraded) {
    // Plenty of coins, so a refusal cannot be put down to the price. The first id is a token alice
    // does not own, the second one no token has.
    Edit("alice", [](server::LobbyUser& user) { user.Coins = 5000; });
    const auto before = Stored("alice").OwnedTokens.size();
    Send("alice", RequestUpgradeToken{"NRT_Chieftain"});
    Send("alice", RequestUpgradeToken{"NRT_Nobody"});
    EXPECT_EQ(Stored("alice").OwnedTokens.size(), before);
    EXPECT_EQ(Stored("alice").Coins, 5000);
}

TEST_F(LobbyEconomyTest, CurrencyPacksArePaidInTheirCurrency) {
    // CNS_1: 100 coins for 10 essence.
    Give("alice", {"NRT_Spearman", 0, 1}, 0, 15);
    // 15 essence less the price of 10 leaves 5, which is too little for the second purchase below.
    const Notifications bought = Buy("CNS_1");
    EXPECT_EQ(Names(bought),
              (std::vector<std::string>{"NotificationUserValuesChanged", "NotificationLootChanged",
                                        "NotificationMarketChanged"}));
    const auto values = Find<NotificationUserValuesChanged>(bought);
    EXPECT_EQ(values.Coins, 100);
    EXPECT_EQ(values.Essence, 5);

    const auto refused = Find<NotificationUserValuesChanged>(Buy("CNS_1"));
    EXPECT_EQ(refused.Status, NotificationStatus::Ok) << "the client is set right, not stopped";
    EXPECT_EQ(refused.Coins, 100);
    EXPECT_EQ(refused.Essence, 5);

    const auto unknown = Find<NotificationUserValuesChanged>(Buy("CNS_404"));
    EXPECT_EQ(unknown.Coins, 100);
}

TEST_F(LobbyEconomyTest, RealMoneyNeedsAValidReceiptOfAnUnusedTransaction) {
    // ESS_2 is the store product "essence_2" and brings 110 essence.
    Give("alice", {"NRT_Spearman", 0, 1}, 0, 0);
    Join("bob");
    // A receipt binds one store product to one transaction id under the server's key; changing any
    // of the three must make it worthless.
    const std::string receipt = StoreReceipt::Sign(ReceiptKey, "essence_2", "T-1");
    struct Case {
        const char* what;
        std::string login;
        std::string product;
        std::string receipt;
        std::string transactionId;
        std::int32_t essenceAfter;
    };
    // The cases run in order on the same users. The refused ones come first and use T-1 as well,
    // which shows that a failed attempt does not use up the transaction. After the valid case
    // alice stays at 110, and bob keeps his starting essence because a used transaction counts for
    // all logins.
    const Case cases[] = {
        {"no receipt", "alice", "ESS_2", "", "T-1", 0},
        {"signed with another key", "alice", "ESS_2",
         StoreReceipt::Sign("another key", "essence_2", "T-1"), "T-1", 0},
        {"receipt of another transaction", "alice", "ESS_2", receipt, "T-2", 0},
        {"receipt of another store product", "alice", "ESS_5", receipt, "T-1", 0},
        {"receipt in capitals", "alice", "ESS_2",
         [&] {
             // The signature is compared with its case, so the same receipt in capitals no longer
             // matches.
             std::string upper = receipt;
             for (char& c : upper)
                 c = static_cast<char>(std::toupper(c));
             return upper;
         }(),
         "T-1", 0},
        {"valid", "alice", "ESS_2", receipt, "T-1", 110},
        {"the same transaction again", "alice", "ESS_2", receipt, "T-1", 110},
        {"the same transaction by another login", "bob", "ESS_2", receipt, "T-1",
         server::Economy::StartingEssence},
        {"empty transaction id", "alice", "ESS_2", StoreReceipt::Sign(ReceiptKey, "essence_2", ""),
         "", 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto values = Find<NotificationUserValuesChanged>(
            Buy(c.product, c.receipt, c.transactionId, c.login));
        EXPECT_EQ(values.Essence, c.essenceAfter);
    }
}

TEST_F(LobbyEconomyTest, AChestProductIsOpenedAtOnce) {
    // CHS_Silver costs 100 essence.
    Give("alice", {"NRT_Spearman", 0, 1}, 0, 130);
    const Notifications sent = Buy("CHS_Silver");
    // Stops here if the purchase was refused, since the checks below need the opened chest.
    ASSERT_EQ(Names(sent).front(), "NotificationChestOpened");
    const auto opened = Find<NotificationChestOpened>(sent);
    EXPECT_EQ(opened.Status, NotificationStatus::Ok);
    EXPECT_EQ(opened.ChestType, ChestType::Silver);
    // Index 2 is the silver chest's size in shards; the extra entry is the coins.
    EXPECT_EQ(opened.Reward.size(), static_cast<std::size_t>(Design().Consts.ChestSize[2] + 1));
    // 130 essence less the price of 100. The 30 left cannot pay for the second chest, so that
    // answer has no NotificationChestOpened.
    EXPECT_EQ(Find<NotificationUserValuesChanged>(sent).Essence, 30);
    // A bought chest is opened without passing through a slot, so all slots are still empty
    // afterwards.
    for (const Chest& chest : Stored("alice").Chests)
        EXPECT_TRUE(IsEmptyGuid(chest.Id));

    const Notifications refused = Buy("CHS_Silver");
    EXPECT_EQ(Names(refused),
              (std::vector<std::string>{"NotificationUserValuesChanged", "NotificationLootChanged",
                                        "NotificationMarketChanged"}));
}

TEST_F(LobbyEconomyTest, SpecialOffersSellShardsWhileStockLasts) {
    Edit("alice", [](server::LobbyUser& user) { user.Coins = 10000; });
    // A copy of the offer as it stood before any purchase; its stock, price and value are the
    // basis of the sums below.
    const LdbProduct offer = Stored("alice").SpecialOffers.front();
    ASSERT_FALSE(offer.ShardId.empty());
    const int before = [&] {
        const UserToken* owned = Stored("alice").FindToken(offer.ShardId);
        return owned ? owned->Shards : 0;
    }();

    // One purchase more than the stock allows. The last one must change nothing, which is why the
    // sums below use Available and not the number of calls.
    for (int i = 0; i < offer.Available + 1; ++i)
        Buy(offer.Id);

    const server::LobbyUser user = Stored("alice");
    ASSERT_NE(user.FindToken(offer.ShardId), nullptr);
    EXPECT_EQ(user.FindToken(offer.ShardId)->Shards, before + offer.Available * offer.Value);
    EXPECT_EQ(user.Coins, 10000 - offer.Available * offer.Price);
    EXPECT_EQ(user.SpecialOffers.front().Purchased, offer.Available);
    // Refused again as sold out, but the answer still carries the market with its purchase count.
    const auto market = Find<NotificationMarketChanged>(Buy(offer.Id));
    EXPECT_EQ(market.Products.front().Purchased, offer.Available);
}

TEST_F(LobbyEconomyTest, SpecialOffersChangeEveryDay) {
    const auto today = Stored("alice");
    // The offers end after now and at most a day ahead, so a new user may get less than 24 hours
    // for the first set.
    EXPECT_GT(today.OffersExpirationTime, Now);
    EXPECT_LE(today.OffersExpirationTime, Now + 24 * 3600);
    Edit("alice", [](server::LobbyUser& user) { user.Coins = 10000; });

    // The offers are already over at the expiration time itself. The request for an old offer
    // brings in the new set, and the old id then matches nothing.
    Now = today.OffersExpirationTime;
    const auto market = Find<NotificationMarketChanged>(Buy(today.SpecialOffers.front().Id));
    EXPECT_EQ(Stored("alice").Coins, 10000) << "yesterday's offer is gone";
    // Counted from the previous expiration, so the daily change stays at the same time of day.
    EXPECT_EQ(market.ExpirationTime, today.OffersExpirationTime + 24 * 3600);
    ASSERT_FALSE(market.Products.empty());
    EXPECT_NE(market.Products.front().Id, today.SpecialOffers.front().Id);
}

}  // namespace
