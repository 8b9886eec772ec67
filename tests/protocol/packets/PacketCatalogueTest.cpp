/*
 * Checks the JSON form of the packets and of the records they carry. Catalogue turns packet types
 * into uniform rows holding a name, a default text, the expected keys and a function that reads
 * and rewrites text, so loops can test them without knowing the types. The expected names and keys
 * are written by hand, independent of the packet classes. Further tests compare literal texts as
 * sent, read realistic notifications back, and check single values where a matching text would not
 * prove the right field was filled.
 */
#include <gtest/gtest.h>
#include <simdjson.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/data/Ldb.h"
#include "protocol/data/LdbAvatar.h"
#include "protocol/json/Json.h"
#include "protocol/json/JsonWriter.h"
#include "protocol/packets/game/NotificationEmojiShown.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationTimeoutCountdown.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestShowEmoji.h"
#include "protocol/packets/game/RequestSurrender.h"
#include "protocol/packets/game/RequestTurn.h"
#include "protocol/packets/lobby/NotificationAvatarChanged.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationDeckChanged.h"
#include "protocol/packets/lobby/NotificationGameSearchCancelled.h"
#include "protocol/packets/lobby/NotificationLookingForGame.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"
#include "protocol/packets/lobby/NotificationMarketChanged.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"
#include "protocol/packets/lobby/NotificationOnboardingChanged.h"
#include "protocol/packets/lobby/NotificationQuestChanged.h"
#include "protocol/packets/lobby/NotificationStrikeRewardAcquired.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/NotificationVersion.h"
#include "protocol/packets/lobby/RequestAdCompleted.h"
#include "protocol/packets/lobby/RequestBuyProduct.h"
#include "protocol/packets/lobby/RequestCancelFindGame.h"
#include "protocol/packets/lobby/RequestChangeAvatar.h"
#include "protocol/packets/lobby/RequestChangeDeck.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "protocol/packets/lobby/RequestOpenChest.h"
#include "protocol/packets/lobby/RequestStrikeReward.h"
#include "protocol/packets/lobby/RequestUnlockChest.h"
#include "protocol/packets/lobby/RequestUpgradeToken.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "protocol/packets/lobby/RequestVersion.h"
#include "protocol/records/AuthData.h"
#include "protocol/records/CredentialsData.h"
#include "protocol/records/INotificationPacket.h"
#include "protocol/records/RegisterData.h"

namespace {

using Keys = std::vector<std::string>;

// The keys of the object at `pointer` (the whole text when empty), in written order.
Keys KeysOf(const std::string& text, std::string_view pointer = "") {
    // The document works through the parser's buffers while it is walked, so the parser must live
    // as long as the loop below.
    simdjson::ondemand::parser parser;
    // simdjson reads a little past the end of the text, so it needs a padded copy, and this copy
    // must also outlive the document.
    const simdjson::padded_string padded(text);
    auto document = parser.iterate(padded);
    // The conversion to object throws on an error, so a text that is not an object ends the test
    // with an exception and does not give an empty list.
    simdjson::ondemand::object object =
        pointer.empty() ? document.get_object() : document.at_pointer(pointer).get_object();
    Keys keys;
    // Fields come in the order of the text and are not merged, so a key written twice would be
    // listed twice. The unescaped key is a view into the parser's memory and is copied into a
    // string to outlast it.
    for (auto field : object)
        keys.emplace_back(std::string_view(field.unescaped_key()));
    return keys;
}

// Reads the text as T and writes the record again.
template <typename T>
std::string Rewritten(std::string_view text) {
    T record;
    const JsonStatus status = Json<T>::Read(text, record);
    // A failure is returned as text that is not JSON, so it cannot equal an expected packet, and
    // the reason shows up in the failed comparison.
    return status.Ok() ? Json<T>::Write(record) : "read failed: " + status.Error();
}

// One packet type with its C++ type erased, which lets different types share one vector.
struct Packet {
    // Spelled out by hand in the catalogue, against which the name from the class is compared.
    std::string_view TypeName;
    std::string_view PacketName;
    bool IsNotification;
    // The JSON of a default-constructed packet, written once when the row is made.
    std::string DefaultText;
    // Rewritten for the row's own type: takes JSON text and returns what the packet writes after
    // reading it, or the failure message.
    std::function<std::string(std::string_view)> Rewrite;
    // In written order, and with Status in front for a notification.
    Keys ExpectedKeys;
};

// The constraint refuses a notification, so one cannot be listed as a request by mistake and
// escape the Status tests.
template <IPacket T>
requires(!INotificationPacket<T>) Packet Request(std::string_view typeName, Keys keys) {
    // The values follow the field order of Packet. Both the default text and the rewriting
    // function are taken from T here, the last place where the type is known.
    return {typeName, T::PacketName, false, Json<T>::Write(T{}), Rewritten<T>, std::move(keys)};
}

template <INotificationPacket T>
Packet Notification(std::string_view typeName, Keys keys) {
    // Notifications write Status first, so the lists passed in leave it out: {"Name"} becomes
    // {"Status", "Name"}.
    keys.insert(keys.begin(), "Status");
    return {typeName, T::PacketName, true, Json<T>::Write(T{}), Rewritten<T>, std::move(keys)};
}

// A packet type without a row here is skipped by the loops over the catalogue, so a new packet
// needs a row with its keys in the order they are written.
const std::vector<Packet>& Catalogue() {
    // Built on the first call and then kept for the later tests. The names are views, which is
    // fine for string literals but would dangle for a temporary string.
    static const std::vector<Packet> packets{
        Request<RequestVersion>("RequestVersion", {"ApiVersion", "LDBHash"}),
        Request<RequestUserStatus>("RequestUserStatus", {}),
        Request<RequestFindGame>("RequestFindGame", {"Type"}),
        Request<RequestCancelFindGame>("RequestCancelFindGame", {}),
        Request<RequestChangeName>("RequestChangeName", {"Name"}),
        Request<RequestChangeAvatar>("RequestChangeAvatar", {"AvatarId"}),
        Request<RequestChangeDeck>("RequestChangeDeck", {"ActiveDeck", "DeckTokenIds"}),
        Request<RequestUpgradeToken>("RequestUpgradeToken", {"Id"}),
        Request<RequestUnlockChest>("RequestUnlockChest", {"Id"}),
        Request<RequestOpenChest>("RequestOpenChest", {"Id", "Force"}),
        Request<RequestBuyProduct>("RequestBuyProduct", {"Id", "Receipt", "TransactionId"}),
        Request<RequestAdCompleted>("RequestAdCompleted", {"Reason"}),
        Request<RequestStrikeReward>("RequestStrikeReward", {}),
        Request<RequestJoinGame>("RequestJoinGame", {}),
        Request<RequestTurn>("RequestTurn", {"TurnIndex", "Rotation"}),
        Request<RequestSurrender>("RequestSurrender", {}),
        Request<RequestShowEmoji>("RequestShowEmoji", {"EmojiId"}),
        Notification<NotificationVersion>("NotificationVersion", {"ApiVersion", "LDB"}),
        Notification<NotificationUserStatus>("NotificationUserStatus", {}),
        Notification<NotificationNameChanged>("NotificationNameChanged", {"Name"}),
        Notification<NotificationAvatarChanged>("NotificationAvatarChanged", {"AvatarId"}),
        Notification<NotificationDeckChanged>("NotificationDeckChanged",
                                              {"ActiveDeck", "DeckTokenIds"}),
        Notification<NotificationLootChanged>("NotificationLootChanged",
                                              {"OwnedTokens", "OwnedAvatars"}),
        Notification<NotificationUserValuesChanged>("NotificationUserValuesChanged",
                                                    {"Coins", "Essence", "Fame"}),
        Notification<NotificationOnboardingChanged>("NotificationOnboardingChanged",
                                                    {"OnboardingProgress"}),
        Notification<NotificationChestsChanged>("NotificationChestsChanged", {"Chests", "Time"}),
        Notification<NotificationChestOpened>("NotificationChestOpened",
                                              {"ChestType", "Reward", "Id"}),
        Notification<NotificationMarketChanged>("NotificationMarketChanged",
                                                {"ExpirationTime", "Products"}),
        Notification<NotificationQuestChanged>(
            "NotificationQuestChanged", {"CurrentStrike", "StrikeLength", "StrikeRarity",
                                         "StrikeTime", "AdReason", "AdRewardAmount", "AdTime"}),
        Notification<NotificationStrikeRewardAcquired>("NotificationStrikeRewardAcquired",
                                                       {"ShardId"}),
        Notification<NotificationLookingForGame>("NotificationLookingForGame",
                                                 {"EstimatedSeconds"}),
        Notification<NotificationGameSearchCancelled>("NotificationGameSearchCancelled", {}),
        Notification<NotificationUserGameChanged>("NotificationUserGameChanged", {"GameId"}),
        Notification<NotificationJoinedGame>("NotificationJoinedGame", {"State", "TurnHistory"}),
        Notification<NotificationStateChanged>("NotificationStateChanged",
                                               {"State", "TurnHistory"}),
        Notification<NotificationTimeoutCountdown>(
            "NotificationTimeoutCountdown",
            {"PlayerId", "SecondsRemaining", "TotalSeconds", "Panic", "GameId", "TurnNumber"}),
        Notification<NotificationEmojiShown>("NotificationEmojiShown", {"PlayerId", "EmojiId"}),
    };
    return packets;
}

TEST(PacketCatalogueTest, EveryPacketTravelsUnderItsTypeName) {
    for (const Packet& packet : Catalogue()) {
        // The name used on the wire is compared with the literal from the row, so renaming a
        // packet class must not silently change what is sent.
        EXPECT_EQ(packet.PacketName, packet.TypeName);
    }
}

TEST(PacketCatalogueTest, EveryPacketWritesItsKeysInFieldOrderAndReadsThemBack) {
    for (const Packet& packet : Catalogue()) {
        SCOPED_TRACE(packet.TypeName);
        // Compares whole lists, so a missing, extra or misplaced key fails.
        EXPECT_EQ(KeysOf(packet.DefaultText), packet.ExpectedKeys);
        // Reading back the default text catches a key that is written but cannot be read. It
        // cannot catch an ignored key, since the default would be written again; the realistic
        // texts further down do that.
        EXPECT_EQ(packet.Rewrite(packet.DefaultText), packet.DefaultText);
    }
}

TEST(PacketCatalogueTest, NotificationWithoutStatusReadsAsOk) {
    for (const Packet& packet : Catalogue()) {
        // Requests have no Status to test.
        if (!packet.IsNotification) continue;
        SCOPED_TRACE(packet.TypeName);
        // The Status 3 sits inside the value of an unknown key and must be skipped with it.
        // Getting the default text back shows that neither it nor the missing Status changed the
        // packet.
        EXPECT_EQ(packet.Rewrite(R"({"Unknown":[1,{"Status":3}]})"), packet.DefaultText);
        const std::string declined = packet.Rewrite(R"({"Status":6})");
        // The first 11 characters are the brace, the quoted key, the colon and the 6. The
        // remaining keys differ by packet and are not compared here.
        EXPECT_EQ(declined.substr(0, 11), R"({"Status":6)") << declined;
    }
    // Repeats the case on a typed packet, to see the enumerator itself and a field that is present
    // beside the missing Status.
    NotificationUserGameChanged game;
    ASSERT_TRUE(Json<NotificationUserGameChanged>::Read(R"({"GameId":"g-1"})", game).Ok());
    EXPECT_EQ(game.Status, NotificationStatus::Ok);
    EXPECT_EQ(game.GameId, "g-1");
}

TEST(PacketCatalogueTest, RequestsWithoutFieldsAreTheEmptyObject) {
    // The list holds strings of one type although the packets differ, and it stays alive for the
    // whole loop, so the reference is valid.
    for (const std::string& text :
         {Json<RequestCancelFindGame>::Write({}), Json<RequestJoinGame>::Write({}),
          Json<RequestSurrender>::Write({}), Json<RequestStrikeReward>::Write({}),
          Json<RequestUserStatus>::Write({})}) {
        EXPECT_EQ(text, "{}");
    }
}

TEST(PacketCatalogueTest, RequestsAsSent) {
    // LDBHash is not set but is still written as an empty string, since default values are not
    // left out.
    EXPECT_EQ(Json<RequestVersion>::Write({.ApiVersion = 15}), R"({"ApiVersion":15,"LDBHash":""})");
    // QuestEssence has the value 0 and is written all the same, so the receiver can tell which
    // reason was meant.
    EXPECT_EQ(Json<RequestAdCompleted>::Write({.Reason = AdReason::QuestEssence}),
              R"({"Reason":0})");
    // Enumerators travel as their numbers, so changing the value of Normal changes what is sent.
    EXPECT_EQ(Json<RequestFindGame>::Write({.Type = GameType::Normal}), R"({"Type":1})");
    EXPECT_EQ(Json<RequestOpenChest>::Write({.Id = "c-7", .Force = true}),
              R"({"Id":"c-7","Force":true})");
    EXPECT_EQ(Json<RequestBuyProduct>::Write(
                  {.Id = "P_Gold", .Receipt = "receipt-9", .TransactionId = "tx-3"}),
              R"({"Id":"P_Gold","Receipt":"receipt-9","TransactionId":"tx-3"})");
    EXPECT_EQ(Json<RequestTurn>::Write({.TurnIndex = 4, .Rotation = 3}),
              R"({"TurnIndex":4,"Rotation":3})");
}

TEST(PacketCatalogueTest, ChangeDeckCarriesEverySlotInDeckOrder) {
    // The decks lie one after another in a single list of 18 entries, at index deck * 6 + slot.
    // ActiveDeck is a separate number and does not affect their order.
    RequestChangeDeck request{.ActiveDeck = 2};
    for (int deck = 0; deck < 3; ++deck) {
        for (int slot = 0; slot < 6; ++slot) {
            // Deck 0 fills four slots, deck 1 three and deck 2 two; the others get an empty
            // string. Deck 1, slot 2 becomes "t12" at index 8.
            request.DeckTokenIds.push_back(slot < 4 - deck ? "t" + std::to_string(deck * 10 + slot)
                                                           : "");
        }
    }
    // The empty slots must stay in the text, also at the end. Dropping them would shift "t10" from
    // index 6 to 4 and put it into the first deck.
    EXPECT_EQ(Json<RequestChangeDeck>::Write(request),
              R"({"ActiveDeck":2,"DeckTokenIds":["t0","t1","t2","t3","","",)"
              R"("t10","t11","t12","","","","t20","t21","","","",""]})");
}

// A record that is not a packet: the auth bodies, the stored design database and the records
// nested in packets.
struct Record {
    // Used only to label a failure; unlike a packet, a record has no name of its own to compare.
    std::string_view TypeName;
    std::string Text;
    Keys ExpectedKeys;
};

// Writes a default record through Json<T>, the same way as the packets above.
template <typename T>
Record Stored(std::string_view typeName, Keys keys) {
    return {typeName, Json<T>::Write(T{}), std::move(keys)};
}

// Differs from Stored in calling JsonWriter directly instead of going through Json<T>.
template <typename T>
Record Nested(std::string_view typeName, Keys keys) {
    return {typeName, JsonWriter::Write(T{}), std::move(keys)};
}

TEST(PacketCatalogueTest, RecordsWriteTheirKeysInFieldOrder) {
    const Keys product{"Id",        "ProductId",     "Price",    "Currency",
                       "Value",     "ValueCurrency", "ShardId",  "BonusPart",
                       "ChestType", "Available",     "Purchased"};
    // Shared by basements and orbs, so a key added to only one of them needs its own list.
    const Keys cosmetic{"Id", "Default", "FameLevel", "Rarity", "Internal"};
    // Only writing is checked for these rows. Reading is covered elsewhere for some of the
    // records, through the packets that hold them.
    const Record records[] = {
        Stored<CredentialsData>("CredentialsData", {"ClientId", "Password"}),
        Stored<AuthData>("AuthData", {"Token"}),
        Stored<RegisterData>("RegisterData", {"ClientId", "Password", "Token"}),
        Stored<Ldb>("Ldb", {"Hash", "Tokens", "Basements", "Orbs", "Consts", "EssenceProducts",
                            "CoinProducts", "ChestProducts"}),
        Nested<LdbToken>("LdbToken", {"Id", "Health", "Arrows", "Walls", "Ability", "Camp",
                                      "FameLevel", "Rarity", "Internal"}),
        Nested<LdbBasement>("LdbBasement", cosmetic),
        Nested<LdbOrb>("LdbOrb", cosmetic),
        Nested<LdbAvatar>("LdbAvatar", {"Id", "FameLevel", "Rarity", "Internal"}),
        Nested<LdbConsts>("LdbConsts",
                          {"ShardsToCollectToken", "ShardsToUpgradeToken", "FameSteps", "ChestSize",
                           "ChestUnlockEssencePerMinute", "CoinsToCollectToken",
                           "CoinsToUpgradeToken", "IncompleteTokenId"}),
        Nested<LdbProduct>("LdbProduct", product),
        Nested<UserToken>("UserToken", {"TokenId", "Shards", "Level"}),
        Nested<UserAvatar>("UserAvatar", {"AvatarId", "Shards", "Level"}),
        Nested<ChestReward>("ChestReward",
                            {"ShardForTokenId", "ConvertToCoins", "Coins", "Essence"}),
    };
    for (const Record& record : records) {
        SCOPED_TRACE(record.TypeName);
        // Lists inside a default record, such as the Tokens of Ldb, do not show their elements'
        // keys here, so the element types have rows of their own.
        EXPECT_EQ(KeysOf(record.Text), record.ExpectedKeys);
    }
}

// Written by the server in field order with every key, so reading and writing again gives
// the same text.
const char* const SmallVersion =
    R"({"Status":0,"ApiVersion":15,"LDB":{"Hash":"5f2c9e",)"
    R"("Tokens":[{"Id":"TK_Viking","Health":[3,4,5],"Arrows":[1,3,7],"Walls":[0,16,80],)"
    R"("Ability":1,"Camp":0,"FameLevel":0,"Rarity":0,"Internal":false},)"
    R"({"Id":"TK_Lightning","Health":[2,2,2],"Arrows":[],"Walls":[],"Ability":14,"Camp":1,)"
    R"("FameLevel":2,"Rarity":2,"Internal":true}],)"
    R"("Basements":[{"Id":"BAS_Default","Default":true,"FameLevel":0,"Rarity":0,)"
    R"("Internal":false}],)"
    R"("Orbs":[{"Id":"ORB_Hidden","Default":false,"FameLevel":3,"Rarity":3,"Internal":true}],)"
    R"("Consts":{"ShardsToCollectToken":[10,20,40,80],"ShardsToUpgradeToken":[5,10,20,40],)"
    R"("FameSteps":[100,300,600,1000],"ChestSize":[2,3,4,6,1],)"
    R"("ChestUnlockEssencePerMinute":0.25,"CoinsToCollectToken":[100,200,400,800],)"
    R"("CoinsToUpgradeToken":[50,100,200,400],"IncompleteTokenId":"TK_Viking"},)"
    R"("EssenceProducts":[{"Id":"P_Essence1","ProductId":"Market/Essence1","Price":1,)"
    R"("Currency":3,"Value":100,"ValueCurrency":2,"ShardId":"","BonusPart":0,"ChestType":0,)"
    R"("Available":0,"Purchased":0}],"CoinProducts":[],)"
    R"("ChestProducts":[{"Id":"P_Gold","ProductId":"Market/Gold","Price":250,"Currency":2,)"
    R"("Value":1,"ValueCurrency":0,"ShardId":"00000000-0000-0000-0000-000000000000",)"
    R"("BonusPart":10,"ChestType":3,"Available":5,"Purchased":2}]}})";

// The two chests differ in every field, and the times are above 2147483647, so a signed 32-bit
// field could not hold them. The first unlocks 3600 after Time.
const char* const TwoChests =
    R"({"Status":0,"Chests":[{"Id":"c-1","ChestType":2,"FameLevel":1,"Unlocking":true,)"
    R"("UnlockTime":4102448400,"Locked":false},{"Id":"c-2","ChestType":0,"FameLevel":0,)"
    R"("Unlocking":false,"UnlockTime":0,"Locked":true}],"Time":4102444800})";

// Both lists carry Shards and Level, with different numbers in each entry, so a mix-up between
// tokens and avatars changes the text.
const char* const Loot =
    R"({"Status":0,"OwnedTokens":[{"TokenId":"TK_Viking","Shards":7,"Level":2},)"
    R"({"TokenId":"TK_Lightning","Shards":3,"Level":0}],)"
    R"("OwnedAvatars":[{"AvatarId":"AV_Bear","Shards":1,"Level":4}]})";

TEST(PacketCatalogueTest, RealisticNotificationsReadBackToTheSameText) {
    // Smaller than Packet, because the text and its expected result are the same string here. The
    // type is named twice in a row, once as a label and once as the template argument, and the two
    // must be kept in step.
    const struct {
        std::string_view TypeName;
        std::function<std::string(std::string_view)> Rewrite;
        std::string_view Text;
    } cases[] = {
        {"NotificationVersion", Rewritten<NotificationVersion>, SmallVersion},
        {"NotificationChestsChanged", Rewritten<NotificationChestsChanged>, TwoChests},
        {"NotificationLootChanged", Rewritten<NotificationLootChanged>, Loot},
        {"NotificationChestOpened", Rewritten<NotificationChestOpened>,
         R"({"Status":0,"ChestType":3,"Reward":[{"ShardForTokenId":"TK_Viking",)"
         R"("ConvertToCoins":true,"Coins":40,"Essence":2},{"ShardForTokenId":"",)"
         R"("ConvertToCoins":false,"Coins":120,"Essence":0}],"Id":"c-1"})"},
        {"NotificationQuestChanged", Rewritten<NotificationQuestChanged>,
         R"({"Status":0,"CurrentStrike":2,"StrikeLength":5,"StrikeRarity":1,)"
         R"("StrikeTime":4102444800,"AdReason":0,"AdRewardAmount":15,"AdTime":4102448400})"},
        {"NotificationUserValuesChanged", Rewritten<NotificationUserValuesChanged>,
         R"({"Status":0,"Coins":1200,"Essence":35,"Fame":640})"},
        {"NotificationMarketChanged", Rewritten<NotificationMarketChanged>,
         R"({"Status":0,"ExpirationTime":4102444800,"Products":[{"Id":"P_Offer",)"
         R"("ProductId":"Market/Offer","Price":90,"Currency":1,"Value":6,"ValueCurrency":0,)"
         R"("ShardId":"TK_Viking","BonusPart":20,"ChestType":0,"Available":3,"Purchased":1}]})"},
        {"NotificationTimeoutCountdown", Rewritten<NotificationTimeoutCountdown>,
         R"({"Status":0,"PlayerId":"p-2","SecondsRemaining":9,"TotalSeconds":30,"Panic":true,)"
         R"("GameId":"g-1","TurnNumber":14})"},
        {"NotificationEmojiShown", Rewritten<NotificationEmojiShown>,
         R"({"Status":0,"PlayerId":"p-2","EmojiId":"EM_Laugh"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TypeName);
        // The match is character for character, so the texts have to contain every key in field
        // order, without spaces and with numbers in the form the writer uses.
        EXPECT_EQ(c.Rewrite(c.Text), c.Text);
    }
}

// The text test above would still pass if two fields had exchanged their keys for both reading and
// writing. Looking at the fields by name rules that out for the values compared here.
TEST(PacketCatalogueTest, VersionFillsEveryPartOfTheDesignDatabase) {
    NotificationVersion version;
    const JsonStatus status = Json<NotificationVersion>::Read(SmallVersion, version);
    ASSERT_TRUE(status.Ok()) << status.Error();
    const Ldb& ldb = version.LDB;
    EXPECT_EQ(version.ApiVersion, 15);
    EXPECT_EQ(ldb.Hash, "5f2c9e");
    // The size checks stop the test before an index could run past the end of a list.
    ASSERT_EQ(ldb.Tokens.size(), 2u);
    // The numbers in these three lists differ, so filling one from another's key would fail.
    EXPECT_EQ(ldb.Tokens[0].Health, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(ldb.Tokens[0].Arrows, (std::vector<int32_t>{1, 3, 7}));
    EXPECT_EQ(ldb.Tokens[0].Walls, (std::vector<int32_t>{0, 16, 80}));
    // From here on the second token is used, because its enumerators are not zero and so cannot
    // pass as defaults.
    EXPECT_EQ(ldb.Tokens[1].Ability, Ability::Lightning);
    EXPECT_EQ(ldb.Tokens[1].Camp, Camp::Forest);
    // The number in the text is 2: the enumerator names count from one higher than their values.
    EXPECT_EQ(ldb.Tokens[1].FameLevel, FameLevel::FameLevel3);
    EXPECT_EQ(ldb.Tokens[1].Rarity, Rarity::Epic);
    EXPECT_TRUE(ldb.Tokens[1].Internal);
    ASSERT_EQ(ldb.Basements.size(), 1u);
    EXPECT_TRUE(ldb.Basements[0].Default);
    // Internal is false here and Default is true, while the orb below has them the other way
    // round, so exchanging the two flags would be seen.
    EXPECT_FALSE(ldb.Basements[0].Internal);
    ASSERT_EQ(ldb.Orbs.size(), 1u);
    EXPECT_FALSE(ldb.Orbs[0].Default);
    EXPECT_TRUE(ldb.Orbs[0].Internal);
    EXPECT_EQ(ldb.Orbs[0].Rarity, Rarity::Legendary);
    EXPECT_EQ(ldb.Consts.ShardsToCollectToken, (std::vector<int32_t>{10, 20, 40, 80}));
    EXPECT_EQ(ldb.Consts.ShardsToUpgradeToken, (std::vector<int32_t>{5, 10, 20, 40}));
    EXPECT_EQ(ldb.Consts.FameSteps, (std::vector<int32_t>{100, 300, 600, 1000}));
    EXPECT_EQ(ldb.Consts.ChestSize, (std::vector<int32_t>{2, 3, 4, 6, 1}));
    // 0.25 has an exact binary form, so comparing floats for equality works here; a value such as
    // 0.1 would depend on how it is rounded.
    EXPECT_EQ(ldb.Consts.ChestUnlockEssencePerMinute, 0.25f);
    EXPECT_EQ(ldb.Consts.CoinsToCollectToken, (std::vector<int32_t>{100, 200, 400, 800}));
    EXPECT_EQ(ldb.Consts.CoinsToUpgradeToken, (std::vector<int32_t>{50, 100, 200, 400}));
    EXPECT_EQ(ldb.Consts.IncompleteTokenId, "TK_Viking");
    ASSERT_EQ(ldb.EssenceProducts.size(), 1u);
    // Currency 3 is what is paid and ValueCurrency 2 is what is received. They differ so that an
    // exchange would show.
    EXPECT_EQ(ldb.EssenceProducts[0].Currency, Currency::Inap);
    EXPECT_EQ(ldb.EssenceProducts[0].ValueCurrency, Currency::Essence);
    // The text has this key with an empty list, which must stay empty although the product lists
    // on either side have entries.
    EXPECT_TRUE(ldb.CoinProducts.empty());
    ASSERT_EQ(ldb.ChestProducts.size(), 1u);
    const LdbProduct& gold = ldb.ChestProducts[0];
    EXPECT_EQ(gold.Id, "P_Gold");
    EXPECT_EQ(gold.ProductId, "Market/Gold");
    // The id is kept as plain text, so a value made of zeros is neither emptied nor reformatted.
    EXPECT_EQ(gold.ShardId, "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(gold.Price, 250);
    EXPECT_EQ(gold.Value, 1);
    EXPECT_EQ(gold.BonusPart, 10);
    EXPECT_EQ(gold.ChestType, ChestType::Gold);
    EXPECT_EQ(gold.Available, 5);
    EXPECT_EQ(gold.Purchased, 2);
}

TEST(PacketCatalogueTest, UnixTimesKeepSixtyFourBits) {
    NotificationChestsChanged chests;
    ASSERT_TRUE(Json<NotificationChestsChanged>::Read(TwoChests, chests).Ok());
    // Cut down to a signed 32-bit number, 4102444800 would become -192522496. The round trip above
    // compares text; this looks at the stored number.
    EXPECT_EQ(chests.Time, 4102444800);
    ASSERT_EQ(chests.Chests.size(), 2u);
    EXPECT_EQ(chests.Chests[0].UnlockTime, 4102448400);
    EXPECT_EQ(chests.Chests[0].ChestType, ChestType::Silver);
    // Taken from the second chest, since the first has false, which is also the default.
    EXPECT_TRUE(chests.Chests[1].Locked);

    NotificationQuestChanged quest;
    // The keys are fewer than the packet has and in a different order, which reading accepts.
    ASSERT_TRUE(Json<NotificationQuestChanged>::Read(
                    R"({"StrikeTime":4102444800,"AdTime":4102448400,"StrikeLength":5,)"
                    R"("AdRewardAmount":15})",
                    quest)
                    .Ok());
    // The two times are 3600 apart, so an exchange of StrikeTime and AdTime would fail.
    EXPECT_EQ(quest.StrikeTime, 4102444800);
    EXPECT_EQ(quest.AdTime, 4102448400);
    EXPECT_EQ(quest.StrikeLength, 5);
    EXPECT_EQ(quest.AdRewardAmount, 15);
}

TEST(PacketCatalogueTest, LootKeepsTokensAndAvatarsApart) {
    NotificationLootChanged loot;
    ASSERT_TRUE(Json<NotificationLootChanged>::Read(Loot, loot).Ok());
    ASSERT_EQ(loot.OwnedTokens.size(), 2u);
    // The order of the list is kept: the first entry in the text is the first token.
    EXPECT_EQ(loot.OwnedTokens[0].TokenId, "TK_Viking");
    EXPECT_EQ(loot.OwnedTokens[0].Shards, 7);
    EXPECT_EQ(loot.OwnedTokens[0].Level, 2);
    ASSERT_EQ(loot.OwnedAvatars.size(), 1u);
    // TokenId and AvatarId are different keys in otherwise alike records, so an avatar read as a
    // token would lose its id.
    EXPECT_EQ(loot.OwnedAvatars[0].AvatarId, "AV_Bear");
    EXPECT_EQ(loot.OwnedAvatars[0].Shards, 1);
    EXPECT_EQ(loot.OwnedAvatars[0].Level, 4);
}

// A database may be absent, null or filled without a hash and still be read successfully, so
// success alone does not tell whether one was sent. The test for that is a hash that is not empty.
TEST(PacketCatalogueTest, DesignDatabaseCountsOnlyWithAHash) {
    const struct {
        const char* Text;
        // Whether the hash should be non-empty after the read. The third row matters most: it has
        // a token but no hash, and so does not count.
        bool HasHash;
    } cases[] = {
        {R"({"Status":0,"ApiVersion":15})", false},
        {R"({"Status":0,"ApiVersion":15,"LDB":null})", false},
        {R"({"Status":0,"ApiVersion":15,"LDB":{"Tokens":[{"Id":"TK_Viking"}]}})", false},
        {R"({"Status":0,"ApiVersion":15,"LDB":{"Hash":null}})", false},
        {R"({"Status":0,"ApiVersion":15,"LDB":{"Hash":"5f2c9e"}})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A new packet for each text, so a hash from one row cannot remain for the next.
        NotificationVersion version;
        // A null in place of an object or of a string reads without an error and leaves the hash
        // empty.
        ASSERT_TRUE(Json<NotificationVersion>::Read(c.Text, version).Ok());
        EXPECT_EQ(!version.LDB.Hash.empty(), c.HasHash);
    }
    // The same holds for a database read by itself, outside a packet: tokens are present but the
    // hash is empty.
    Ldb stored;
    ASSERT_TRUE(Json<Ldb>::Read(R"({"Tokens":[{"Id":"TK_Viking"}]})", stored).Ok());
    EXPECT_TRUE(stored.Hash.empty());
    // The empty hash is passed on as it is, so this request looks the same as one sent with no
    // stored database at all.
    EXPECT_EQ(Json<RequestVersion>::Write({.ApiVersion = 15, .LDBHash = stored.Hash}),
              R"({"ApiVersion":15,"LDBHash":""})");
}

}  // namespace
