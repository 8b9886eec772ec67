/*
 * Checks the game's service registry from outside: which class stands behind each accessor of
 * Services, and whether those objects do their work. The first test casts what the accessors
 * return, then asks again to see that the same objects come back. The second sends an event,
 * starts the ads and buys a product, carrying that product from the purchase callback into a local
 * lobby that credits it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "client/services/Services.h"
#include "client/services/ads/AppodealAd.h"
#include "client/services/analytics/DevtodevAnalytics.h"
#include "client/services/analytics/FacebookAnalytics.h"
#include "client/services/analytics/MultiAnalytics.h"
#include "client/services/cloudsave/DummyCloudSave.h"
#include "client/services/purchases/StorePurchases.h"
#include "server/game/lobby/Economy.h"
#include "tests/client/services/DataHome.h"
#include "tests/client/services/LocalLobby.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// The registry as the game first uses it: with the engine, the settings store and a data
// directory of the test's own.
class ServicesTest : public EngineFixture {
protected:
    TestStorage storage;
    DataHome home;
};

}  // namespace

TEST_F(ServicesTest, TheRegistryHoldsTheGamesChoiceOfEachService) {
    // A null cast means that another class was chosen. The pointer is borrowed, so it counts on
    // the registry holding the object to the end of the test.
    const auto* analytics = dynamic_cast<MultiAnalytics*>(Services::Analytics().get());
    ASSERT_NE(analytics, nullptr);
    ASSERT_THAT(analytics->Members(), SizeIs(3));
    EXPECT_NE(dynamic_cast<DevtodevAnalytics*>(analytics->Members()[0].get()), nullptr);
    // The second member is the social network's object of the running engine.
    analytics->Members()[1]->SetClientId("player-7");
    EXPECT_EQ(FacebookAnalytics::Instance().ClientId(), "player-7");
    const auto* last = dynamic_cast<MultiAnalytics*>(analytics->Members()[2].get());
    ASSERT_NE(last, nullptr);
    EXPECT_THAT(last->Members(), IsEmpty());

    EXPECT_NE(dynamic_cast<AppodealAd*>(Services::Ad().get()), nullptr);
    EXPECT_NE(dynamic_cast<DummyCloudSave*>(Services::CloudSave().get()), nullptr);
    const auto* purchases = dynamic_cast<StorePurchases*>(Services::Purchases().get());
    ASSERT_NE(purchases, nullptr);
    EXPECT_TRUE(purchases->Supported());

    // Asking again must give the same object, or state set through one call would be lost to the
    // next.
    EXPECT_EQ(Services::Analytics().get(), analytics);
    EXPECT_EQ(Services::Purchases().get(), purchases);
}

TEST_F(ServicesTest, TheRegistrysServicesWorkWithTheBuildsSettings) {
    Services::Analytics()->SendLevelUp(40);
    EXPECT_THAT(home.Events(), Contains("analytics\tLevelUp\tLevel=40"));

    // Only a well-formed ad key gives videos.
    Services::Ad()->Initialize(false, true, false);
    EXPECT_TRUE(Services::Ad()->RewardedAvailable());

    // The client's receipt key defaults to the server's.
    EXPECT_EQ(Services::Purchases()->GetPrice("essence_1"), "$0.99");
    std::shared_ptr<IProduct> bought;
    // Nothing runs the loop between this call and the check of bought, so the callback has to fire
    // before Purchase returns.
    Services::Purchases()->Purchase("essence_1",
                                    [&](bool success, std::shared_ptr<IProduct> product) {
                                        EXPECT_TRUE(success);
                                        bought = product;
                                        Services::Purchases()->Confirm(product);
                                    });
    ASSERT_NE(bought, nullptr);
    LocalLobby lobby(storage.directory.Path());
    // The lobby answers with the new balance: the starting essence plus 50 for this product.
    EXPECT_EQ(lobby.Buy("alice", "ESS_1", *bought), server::Economy::StartingEssence + 50);
}
