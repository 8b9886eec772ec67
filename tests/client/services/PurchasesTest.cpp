/*
 * Follows a purchase from the client's StorePurchases through TestStore to the server's lobby. The
 * store's answer reaches a callback with a product that holds a receipt and a transaction id, the
 * client confirms that product, and LocalLobby then shows whether the server credits it. The
 * server pays only if the store signed the receipt with the key the server expects.
 * DummyPurchases, which sells nothing, is tested last.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>

#include "client/services/purchases/DummyPurchases.h"
#include "client/services/purchases/StorePurchases.h"
#include "client/services/purchases/TestStore.h"
#include "server/game/lobby/Economy.h"
#include "server/game/lobby/StoreReceipt.h"
#include "tests/client/services/LocalLobby.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

const std::string Key(TestStore::DefaultReceiptKey);

struct Answer {
    bool success = false;
    std::shared_ptr<IProduct> product;
};

class PurchasesTest : public ::testing::Test {
protected:
    // StorePurchases takes over the store, so the raw pointer is taken before the move and stays
    // valid only until the next Open.
    void Open(const std::string& key = Key,
              TestStore::Catalogue catalogue = TestStore::EssenceCatalogue()) {
        auto owned = std::make_unique<TestStore>(key, std::move(catalogue));
        store = owned.get();
        purchases = std::make_unique<StorePurchases>(std::move(owned));
    }
    // Bought as the shop buys: the product is confirmed as soon as the answer comes.
    std::optional<Answer> Buy(const std::string& id, bool confirm = true) {
        // Confirm runs inside the callback and also receives the null product of an unsupported
        // store. With confirm set to false the transaction is left open for the test to look at.
        std::optional<Answer> answer;
        purchases->Purchase(id, [&](bool success, std::shared_ptr<IProduct> product) {
            EXPECT_FALSE(answer) << "answered twice";
            answer = Answer{success, product};
            if (confirm) purchases->Confirm(product);
        });
        return answer;
    }

    // Declared before lobby, whose database file lies in this folder.
    TemporaryDirectory directory;
    LocalLobby lobby{directory.Path()};
    TestStore* store = nullptr;
    std::unique_ptr<StorePurchases> purchases;
};

}  // namespace

TEST_F(PurchasesTest, TheStoreIsReadyAtOnceWithThePricesOfTheFiveEssencePacks) {
    Open();
    EXPECT_FALSE(purchases->Initializing());
    EXPECT_TRUE(purchases->Supported());
    const std::pair<const char*, const char*> prices[] = {
        {"essence_1", "$0.99"}, {"essence_2", "$1.99"},  {"essence_3", "$3.99"},
        {"essence_4", "$9.99"}, {"essence_5", "$19.99"}, {"essence_6", "?"},
        {"coins_1", "?"}};
    for (const auto& [id, price] : prices)
        EXPECT_EQ(purchases->GetPrice(id), price) << id;
}

TEST_F(PurchasesTest, AStoreThatSellsNoneOfTheProductsIsUnsupportedAndFailsPurchasesAtOnce) {
    // coins_1 is not a product StorePurchases offers, so start-up ends with nothing to sell. The
    // failed answer then carries no product at all, unlike that for a single unknown id in a
    // working store.
    Open(Key, {{"coins_1", "$0.99"}});
    EXPECT_FALSE(purchases->Initializing());
    EXPECT_FALSE(purchases->Supported());
    EXPECT_EQ(purchases->GetPrice("essence_1"), "?");
    const std::optional<Answer> answer = Buy("essence_1");
    ASSERT_TRUE(answer) << "the shop must not wait for ever";
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->product, nullptr);
}

TEST_F(PurchasesTest, APaidPurchaseCarriesAReceiptThatTheServerPaysOutOnce) {
    Open();
    const std::optional<Answer> answer = Buy("essence_2");
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->success);
    const IProduct& product = *answer->product;
    EXPECT_TRUE(std::regex_match(product.TransactionId(), std::regex("[0-9a-f]{32}")));
    EXPECT_TRUE(server::StoreReceipt::Matches(product.Receipt(), Key, "essence_2",
                                              product.TransactionId()));
    EXPECT_FALSE(store->IsPending(product.TransactionId())) << "confirmed in the answer";

    // ESS_2 is "essence_2" and brings 110 essence.
    const int start = server::Economy::StartingEssence;
    // LocalLobby::Buy returns the last essence value notified, or -1 if there was none, so a
    // refused purchase must still report the unchanged balance. The later purchase has a
    // transaction id of its own and brings another 110, hence 220 at the end.
    EXPECT_EQ(lobby.Buy("alice", "ESS_2", product), start + 110);
    EXPECT_EQ(lobby.Buy("alice", "ESS_2", product), start + 110) << "a transaction pays once";
    EXPECT_EQ(lobby.Buy("alice", "ESS_5", product), start + 110) << "for its own product only";

    const std::optional<Answer> again = Buy("essence_2");
    ASSERT_TRUE(again && again->success);
    EXPECT_NE(again->product->TransactionId(), product.TransactionId());
    EXPECT_EQ(lobby.Buy("alice", "ESS_2", *again->product), start + 220);
}

TEST_F(PurchasesTest, ReceiptsSignedWithAnotherKeyThanTheServersAreRefused) {
    // The client's purchase still succeeds; the wrong key shows only at the server, where the
    // balance stays at its starting value.
    Open("another key");
    const std::optional<Answer> answer = Buy("essence_1");
    ASSERT_TRUE(answer && answer->success);
    EXPECT_EQ(lobby.Buy("alice", "ESS_1", *answer->product), server::Economy::StartingEssence);
}

TEST_F(PurchasesTest, APurchaseStaysOpenInTheStoreUntilItIsConfirmed) {
    Open();
    const std::optional<Answer> answer = Buy("essence_3", false);
    ASSERT_TRUE(answer && answer->success);
    const std::string transaction = answer->product->TransactionId();
    EXPECT_TRUE(store->IsPending(transaction));
    purchases->Confirm(answer->product);
    EXPECT_FALSE(store->IsPending(transaction));
}

TEST_F(PurchasesTest, AStoreAnswerWithNoWaitingCallbackCallsNothingAndStaysPending) {
    Open();
    // Calls the listener directly, with no Purchase waiting for the result. Pending leaves the
    // transaction open in the store, and the Buy below shows that neither stray call disturbs the
    // next purchase.
    EXPECT_EQ(purchases->ProcessPurchase({"essence_3", "$3.99", "receipt", "left from before"}),
              IStoreListener::ProcessingResult::Pending);
    purchases->OnPurchaseFailed({"essence_3", "$3.99", "", ""});
    const std::optional<Answer> answer = Buy("essence_3");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
}

TEST_F(PurchasesTest, APurchaseTheStoreCannotSellFailsWithItsProduct) {
    Open();
    // essence_9 is not in the catalogue. Its product still comes back, without receipt or
    // transaction id, and Buy passes it to Confirm like a paid one.
    const std::optional<Answer> answer = Buy("essence_9");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    ASSERT_NE(answer->product, nullptr);
    EXPECT_EQ(answer->product->Receipt(), "");
    EXPECT_EQ(answer->product->TransactionId(), "");
}

TEST(DummyPurchasesTest, HasNoPricesAndFailsEveryPurchaseAtOnce) {
    DummyPurchases purchases;
    purchases.Initialize();
    // Empty here, whereas StorePurchases gives a question mark for a price it does not know.
    EXPECT_EQ(purchases.GetPrice("essence_1"), "");
    std::optional<Answer> answer;
    purchases.Purchase("essence_1", [&](bool success, std::shared_ptr<IProduct> product) {
        answer = Answer{success, product};
    });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->product, nullptr);
    purchases.Confirm(nullptr);
}
