/*
 * Checks how a history item that travels as JSON, with a kind in T and its values in D, becomes a
 * typed object. Travelling builds and reads the JSON text, Parse picks the concrete type from T,
 * and a check per kind casts the result and compares its fields. The kinds share one FullData text
 * with mostly distinct numbers, so a field filled from the wrong key tends to show up as a wrong
 * value. The remaining tests cover direction bits, absent values and unknown kinds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/LogCapture.h"
#include "protocol/json/Json.h"
#include "protocol/model/AbilityTriggered.h"
#include "protocol/model/ArrowsRemoved.h"
#include "protocol/model/GameEnded.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/ManaAdded.h"
#include "protocol/model/ManaRemoved.h"
#include "protocol/model/ScoreChanged.h"
#include "protocol/model/TileCaptured.h"
#include "protocol/model/TokenAttacked.h"
#include "protocol/model/TokenHealthChanged.h"
#include "protocol/model/TokenKilled.h"
#include "protocol/model/TokenMovedToTile.h"
#include "protocol/model/TokenPlaced.h"
#include "protocol/model/TokenRemoved.h"
#include "protocol/model/TurnChanged.h"
#include "protocol/model/TutorialEndOfGameExplanation.h"
#include "protocol/model/TutorialScoresExplanation.h"
#include "protocol/model/TutorialShowUnitDragging.h"
#include "protocol/model/TutorialWelcomeMessage.h"
#include "protocol/model/WallAdded.h"
#include "protocol/model/WallBroken.h"
#include "tests/protocol/model/DirectionPrinters.h"

namespace {

// Every value of HistoryItemData filled in, so each kind shows that it takes its own fields
// and only those.
const std::string FullData =
    R"({"AbilityType":6,"TokenId":3,"ArrowMask":5,"Mana":7,"PlayerId":"p1","TileId":9,)"
    R"("Delta":-2,"CaptureEnemyTile":true,"Score":11,"PlayersScore":[)"
    R"({"PlayerId":"p1","Value":4,"AllCrownedTilesCaptured":true},{"PlayerId":"p2","Value":2}],)"
    R"("TargetTileId":12,"Health":2,"FromDirection":16,"Rotation":3,"WallMask":64,)"
    R"("TurnSkip":true,"TurnNumber":4000000000,"TileIdA":13,"TileIdB":14,"Info":[)"
    R"({"PlayerId":"p1","Reason":3,"Chest":{"Id":"c1","ChestType":2,"UnlockTime":1700000000},)"
    R"("CoinsAmount":20,"FameDelta":-5}],"Surrender":true,"StrictParameter":-9000000000})";

// Pastes both arguments into the text as they are, so kind must need no JSON escaping and data
// must be a complete JSON value. A failed read is reported but the item is still returned, and the
// caller goes on with whatever it holds.
HistoryItem Travelling(const std::string& kind, const std::string& data) {
    HistoryItem item;
    const JsonStatus status =
        Json<HistoryItem>::Read(R"({"T":")" + kind + R"(","D":)" + data + "}", item);
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function
    // returns an item.
    EXPECT_TRUE(status.Ok()) << status.Error();
    return item;
}

// Pairs a kind with its own check, so one test body can serve kinds whose result types have
// different fields.
struct KindCase {
    const char* kind;
    // Fails (a bad cast throws) unless the item is of the kind with the values of FullData.
    std::function<void(const IHistoryItem&)> check;
};

// Adds no set-up of its own; it exists to carry the KindCase parameter.
class HistoryItemParseTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(HistoryItemParseTest, MakesTheKindNamedByT) {
    // The travelling item is a temporary that is destroyed at the end of this statement, so the
    // parsed item is checked after its source is gone.
    const std::unique_ptr<IHistoryItem> item = Travelling(GetParam().kind, FullData).Parse();
    // Must stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(item, nullptr);
    GetParam().check(*item);
}

// No name generator is given, so the tests are numbered by position, and a case inserted in the
// middle renumbers those after it. A new kind needs a case here, and any new key it reads needs a
// value in FullData.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HistoryItemParseTest,
    ::testing::Values(
        KindCase{"TokenPlaced",
                 [](const IHistoryItem& i) {
                     // Casting to a reference throws std::bad_cast on a mismatch, where casting to
                     // a pointer would give null and need a check of its own.
                     const auto& item = dynamic_cast<const TokenPlaced&>(i);
                     EXPECT_EQ(item.PlayerId, "p1");
                     EXPECT_EQ(item.TokenId, 3);
                     EXPECT_EQ(item.TileId, 9);
                     EXPECT_EQ(item.Rotation, 3);
                     // ArrowMask 5 is 1 for N plus 4 for E.
                     EXPECT_EQ(item.ArrowMask, Direction::N | Direction::E);
                     // WallMask 64 is the single bit of W. It differs from ArrowMask, so swapping
                     // the two masks would fail here.
                     EXPECT_EQ(item.WallMask, DirectionMask(Direction::W));
                 }},
        KindCase{"TokenAttacked",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const TokenAttacked&>(i);
                     EXPECT_EQ(item.TokenId, 3);
                     // FullData also carries TileId 9, so 12 shows that the target is read from
                     // TargetTileId.
                     EXPECT_EQ(item.TargetTileId, 12);
                 }},
        KindCase{"TokenHealthChanged",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const TokenHealthChanged&>(i);
                     EXPECT_EQ(item.TokenId, 3);
                     EXPECT_EQ(item.Health, 2);
                     // The value 16 becomes one Direction here, not a mask, which is why this
                     // field has rules of its own for several bits or none.
                     EXPECT_EQ(item.FromDirection, Direction::S);
                 }},
        KindCase{"TokenKilled",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const TokenKilled&>(i);
                     EXPECT_EQ(item.TokenId, 3);
                     EXPECT_EQ(item.TileId, 9);
                 }},
        KindCase{"TokenRemoved",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const TokenRemoved&>(i);
                     EXPECT_EQ(item.TokenId, 3);
                     EXPECT_EQ(item.TileId, 9);
                     // The same 64 as for TokenPlaced, compared here through the integer form of
                     // the mask.
                     EXPECT_EQ(item.WallMask, DirectionMask(64));
                 }},
        KindCase{"TokenMovedToTile",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const TokenMovedToTile&>(i);
                     EXPECT_EQ(item.TokenId, 3);
                     EXPECT_EQ(item.TileId, 9);
                 }},
        KindCase{"ArrowsRemoved",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const ArrowsRemoved&>(i);
                     EXPECT_EQ(item.TokenId, 3);
                     // Only the arrows are checked, although the text also has a WallMask of 64.
                     EXPECT_EQ(item.ArrowMask, DirectionMask(5));
                 }},
        KindCase{"AbilityTriggered",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const AbilityTriggered&>(i);
                     // AbilityType 6 in the text has to arrive as this enumerator, so renumbering
                     // Ability breaks the reading of sent items.
                     EXPECT_EQ(item.AbilityType, Ability::BattleTrance);
                     EXPECT_EQ(item.TokenId, 3);
                 }},
        KindCase{"TileCaptured",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const TileCaptured&>(i);
                     EXPECT_EQ(item.PlayerId, "p1");
                     EXPECT_EQ(item.TileId, 9);
                 }},
        KindCase{"ScoreChanged",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const ScoreChanged&>(i);
                     EXPECT_EQ(item.TileId, 9);
                     // A negative value shows that the sign survives.
                     EXPECT_EQ(item.Delta, -2);
                     EXPECT_TRUE(item.CaptureEnemyTile);
                     EXPECT_EQ(item.Score, 11);
                     // Guards the indexing below. Inside a lambda, ASSERT leaves only the lambda,
                     // which is enough because the test does nothing after calling it.
                     ASSERT_EQ(item.PlayersScore.size(), 2u);
                     EXPECT_EQ(item.PlayersScore[0].PlayerId, "p1");
                     EXPECT_EQ(item.PlayersScore[0].Value, 4);
                     EXPECT_TRUE(item.PlayersScore[0].AllCrownedTilesCaptured);
                     EXPECT_EQ(item.PlayersScore[1].PlayerId, "p2");
                     // The second entry in FullData has no AllCrownedTilesCaptured key, so this is
                     // the default, while the first entry shows the key being read.
                     EXPECT_FALSE(item.PlayersScore[1].AllCrownedTilesCaptured);
                 }},
        KindCase{"ManaAdded",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const ManaAdded&>(i);
                     EXPECT_EQ(item.Mana, 7);
                     // PlayerId also occurs inside PlayersScore and Info; this one is the key
                     // directly under D.
                     EXPECT_EQ(item.PlayerId, "p1");
                     EXPECT_EQ(item.TileId, 9);
                 }},
        KindCase{"ManaRemoved",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const ManaRemoved&>(i);
                     EXPECT_EQ(item.PlayerId, "p1");
                     EXPECT_EQ(item.Mana, 7);
                     EXPECT_EQ(item.TileId, 9);
                 }},
        KindCase{"WallAdded",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const WallAdded&>(i);
                     // The two ids differ by one, so an exchange of A and B would be noticed.
                     EXPECT_EQ(item.TileIdA, 13);
                     EXPECT_EQ(item.TileIdB, 14);
                 }},
        KindCase{"WallBroken",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const WallBroken&>(i);
                     EXPECT_EQ(item.TileIdA, 13);
                     EXPECT_EQ(item.TileIdB, 14);
                 }},
        KindCase{"TurnChanged",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const TurnChanged&>(i);
                     EXPECT_EQ(item.PlayerId, "p1");
                     EXPECT_TRUE(item.TurnSkip);
                     // 4000000000 is above the signed 32-bit limit of 2147483647 but within the
                     // unsigned one of 4294967295, so reading through a signed int would fail
                     // here.
                     EXPECT_EQ(item.TurnNumber, 4000000000u);
                 }},
        KindCase{"GameEnded",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const GameEnded&>(i);
                     // Info[0] is read next and must exist.
                     ASSERT_EQ(item.Info.size(), 1u);
                     const GameEndedInfo& info = item.Info[0];
                     EXPECT_EQ(info.PlayerId, "p1");
                     // Comes from Reason 3 inside the Info entry. The separate Surrender flag
                     // under D is not what is compared here.
                     EXPECT_EQ(info.Reason, GameEndReason::Surrender);
                     EXPECT_EQ(info.Chest.Id, "c1");
                     // The chest is an object nested inside the list entry, and its ChestType 2
                     // stands for Silver.
                     EXPECT_EQ(info.Chest.ChestType, ChestType::Silver);
                     EXPECT_EQ(info.Chest.UnlockTime, 1700000000);
                     EXPECT_EQ(info.CoinsAmount, 20);
                     EXPECT_EQ(info.FameDelta, -5);
                 }},
        KindCase{"TutorialWelcomeMessage",
                 [](const IHistoryItem& i) {
                     // The cast is the whole check, because only the type of this kind is
                     // compared. The cast to void marks the result as deliberately dropped.
                     static_cast<void>(dynamic_cast<const TutorialWelcomeMessage&>(i));
                 }},
        KindCase{"TutorialShowUnitDragging",
                 [](const IHistoryItem& i) {
                     const auto& item = dynamic_cast<const TutorialShowUnitDragging&>(i);
                     EXPECT_EQ(item.TokenId, 3);
                     EXPECT_EQ(item.TileId, 9);
                     EXPECT_EQ(item.Rotation, 3);
                 }},
        KindCase{"TutorialScoresExplanation",
                 [](const IHistoryItem& i) {
                     // As with the welcome message, reaching the end without a throw is the pass.
                     static_cast<void>(dynamic_cast<const TutorialScoresExplanation&>(i));
                 }},
        KindCase{"TutorialEndOfGameExplanation", [](const IHistoryItem& i) {
                     static_cast<void>(dynamic_cast<const TutorialEndOfGameExplanation&>(i));
                 }}));

TEST(HistoryItemTest, FromDirectionTakesOnlyASingleDirectionBit) {
    // None has a bit of its own, 256, so it is distinct from 0, which names no direction and gives
    // Invalid. 3 is N with NE, 512 is an unknown bit and -1 sets every bit.
    const std::pair<int, Direction> cases[] = {
        {16, Direction::S},        {1, Direction::N},        {128, Direction::NW},
        {256, Direction::None},    {3, Direction::Invalid},  {0, Direction::Invalid},
        {512, Direction::Invalid}, {-1, Direction::Invalid},
    };
    for (const auto& [value, expected] : cases) {
        // D holds a single key here, so the other fields of the item stay at their defaults.
        const auto item =
            Travelling("TokenHealthChanged", R"({"FromDirection":)" + std::to_string(value) + "}")
                .Parse();
        EXPECT_EQ(dynamic_cast<const TokenHealthChanged&>(*item).FromDirection, expected) << value;
    }
}

TEST(HistoryItemTest, AbsentValuesGiveDefaults) {
    HistoryItem travelling;
    // There is no D at all, which must still read successfully and not count as an error.
    ASSERT_TRUE(Json<HistoryItem>::Read(R"({"T":"TokenPlaced"})", travelling).Ok());
    const auto item = travelling.Parse();
    const auto& placed = dynamic_cast<const TokenPlaced&>(*item);
    EXPECT_EQ(placed.PlayerId, "");
    EXPECT_EQ(placed.TokenId, 0);
    // An absent mask is empty, the same as a mask of 0.
    EXPECT_TRUE(placed.ArrowMask.IsEmpty());
    EXPECT_TRUE(placed.WallMask.IsEmpty());
}

TEST(HistoryItemTest, UnknownKindGivesNoItemAndIsLogged) {
    // The kind must match exactly: a lower-case first letter, a trailing space and an empty kind
    // are all unknown, even though the data itself is complete.
    for (const char* kind : {"Nonsense", "tokenPlaced", "TokenPlaced ", ""}) {
        // Has to exist before Parse runs, and is made anew for each kind so that one round's
        // message is not mixed with the next.
        engine::LogCapture log;
        // An unknown kind gives null without throwing, so a caller of Parse has to test the
        // pointer before using it.
        EXPECT_EQ(Travelling(kind, FullData).Parse(), nullptr) << kind;
        EXPECT_EQ(log.Count(std::string("Unknown history item kind: ") + kind), 1) << kind;
    }
}

}  // namespace
