/*
 * Pins down the JSON form of State and HistoryItem: which keys are written, in what order, and
 * what reading accepts. SmallState is read in two tests, once to check the values and once as the
 * starting point for a read that fails. Written text serves as the means of comparing two states.
 * The last test covers PlayerMap, an index by player id that is built from the list on first use.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/json/Json.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/State.h"
#include "tests/protocol/model/DirectionPrinters.h"

namespace {

// A small battle as the server sends it, without walls and with keys of no field.
const char* const SmallState = R"({
    "MapState": {"Camp": 4, "BackgroundColorA": -1, "BackgroundColorB": 1518338303,
                 "Tiles": [{"CellIndex": {"X": -2, "Y": 3}, "Score": 2, "PlayerId": "",
                            "Captured": false, "PrefabId": "TILE_Grass", "Playable": true,
                            "Crown": true},
                           {"CellIndex": {"X": 0, "Y": 0}, "PlayerId": "b", "Captured": true}]},
    "PlayerState": {"Players": [{"Id": "a", "Name": "Ann", "Mana": 3, "AvatarId": "AV_1"},
                                {"Id": "b", "Name": "Bob"}],
                    "FirstPlayerId": "a", "CurrentPlayerId": "b",
                    "AvailableTurns": [{"TokenId": 1, "TargetTileId": 0, "Spell": true}]},
    "TokensState": {"Tokens": [{"LDBTokenId": "TK_Viking", "Arrows": 5, "Walls": 64,
                                "PlayerId": "a", "MaxHealth": 3, "Health": 2, "TileId": 1,
                                "PlacedToField": true, "Ability": 1, "Level": 4}]},
    "GameId": "0b7f3c2e-5a61-4d7e-9a35-2f1c0e8d4b6a",
    "CurrentTurn": 12,
    "ServerOnly": {"Seed": 99}
})";

TEST(StateTest, WritesEveryKeyInOrder) {
    State state;
    // One default element goes into each list, because an empty list would be written as [] and
    // hide the keys of its elements.
    state.MapState.Tiles.emplace_back();
    state.MapState.Walls.emplace_back();
    state.PlayerState.Players.emplace_back();
    state.PlayerState.AvailableTurns.emplace_back();
    state.TokensState.Tokens.emplace_back();
    // The whole text is compared, so a renamed, added, removed or reordered field fails here, as
    // does leaving out zero or empty values.
    EXPECT_EQ(
        Json<State>::Write(state),
        R"({"MapState":{"Camp":0,"Tiles":[{"CellIndex":{"X":0,"Y":0},"Score":0,"PlayerId":"",)"
        R"("Captured":false,"PrefabId":"","Playable":false,"Crown":false}],)"
        R"("Walls":[{"TileA":0,"TileB":0}],"BackgroundColorA":0,"BackgroundColorB":0},)"
        R"("PlayerState":{"Players":[{"Id":"","Name":"","Mana":0,"AvatarId":""}],)"
        R"("FirstPlayerId":"","CurrentPlayerId":"",)"
        R"("AvailableTurns":[{"TokenId":0,"TargetTileId":0,"Spell":false}]},)"
        R"("TokensState":{"Tokens":[{"LDBTokenId":"","Arrows":0,"Walls":0,"PlayerId":"",)"
        R"("MaxHealth":0,"Health":0,"TileId":0,"PlacedToField":false,"Ability":0}]},)"
        R"("GameId":"","CurrentTurn":0})");
}

TEST(StateTest, HistoryItemWritesEveryKeyInOrder) {
    HistoryItem item;
    item.T = "GameEnded";
    // PlayersScore and Info need an element for their nested keys to appear. Only T is set to
    // something other than a default, and the fields of D are written whatever the kind is.
    item.D.PlayersScore.emplace_back();
    item.D.Info.emplace_back();
    EXPECT_EQ(Json<HistoryItem>::Write(item),
              R"({"T":"GameEnded","D":{"AbilityType":0,"TokenId":0,"ArrowMask":0,"Mana":0,)"
              R"("PlayerId":"","TileId":0,"Delta":0,"CaptureEnemyTile":false,"Score":0,)"
              R"("PlayersScore":[{"PlayerId":"","Value":0,"AllCrownedTilesCaptured":false}],)"
              R"("TargetTileId":0,"Health":0,"FromDirection":0,"Rotation":0,"WallMask":0,)"
              R"("TurnSkip":false,"TurnNumber":0,"TileIdA":0,"TileIdB":0,)"
              R"("Info":[{"PlayerId":"","Reason":0,"Chest":{"Id":"","ChestType":0,"FameLevel":0,)"
              R"("Unlocking":false,"UnlockTime":0,"Locked":false},"CoinsAmount":0,"FameDelta":0}],)"
              R"("Surrender":false,"StrictParameter":0}})");
}

TEST(StateTest, ReadsAStateWithoutWalls) {
    State state;
    const JsonStatus status = Json<State>::Read(SmallState, state);
    ASSERT_TRUE(status.Ok()) << status.Error();

    const MapStatePart& map = state.MapState;
    EXPECT_EQ(map.Camp, Camp::Tutorial);
    // SmallState has no Walls key, which gives an empty list and not a failed read.
    EXPECT_TRUE(map.Walls.empty());
    EXPECT_EQ(map.BackgroundColorA, -1);
    ASSERT_EQ(map.Tiles.size(), 2u);
    // CellIndex has its own type in the JSON model and is converted for the comparison.
    EXPECT_EQ(static_cast<engine::Vector2Int>(map.Tiles[0].CellIndex), engine::Vector2Int(-2, 3));
    EXPECT_EQ(map.Tiles[0].PrefabId, "TILE_Grass");
    EXPECT_TRUE(map.Tiles[0].Crown);
    // The second tile leaves out Score, so it keeps the default.
    EXPECT_EQ(map.Tiles[1].Score, 0);
    EXPECT_TRUE(map.Tiles[1].Captured);

    ASSERT_EQ(state.PlayerState.AvailableTurns.size(), 1u);
    EXPECT_TRUE(state.PlayerState.AvailableTurns[0].Spell);
    EXPECT_EQ(state.PlayerState.CurrentPlayerId, "b");

    ASSERT_EQ(state.TokensState.Tokens.size(), 1u);
    const TokenState& token = state.TokensState.Tokens[0];
    // Arrows 5 is 1 for N plus 4 for E; Walls 64 below is the bit of W.
    EXPECT_EQ(token.ArrowMask(), Direction::N | Direction::E);
    EXPECT_EQ(token.WallMask(), DirectionMask(Direction::W));
    EXPECT_EQ(token.Ability, Ability::Viking);
    EXPECT_TRUE(token.PlacedToField);

    EXPECT_EQ(state.GameId, "0b7f3c2e-5a61-4d7e-9a35-2f1c0e8d4b6a");
    EXPECT_EQ(state.CurrentTurn, 12);

    // The comparison is with the text written from state, not with SmallState, because unknown
    // keys such as ServerOnly are dropped and absent ones are written with defaults.
    State again;
    ASSERT_TRUE(Json<State>::Read(Json<State>::Write(state), again).Ok());
    EXPECT_EQ(Json<State>::Write(again), Json<State>::Write(state));
}

// CurrentTurn 13 comes before the bad value and is valid by itself, so a reader that stored fields
// as it went would leave 13 behind. The text staying equal shows that a failed read changes
// nothing.
TEST(StateTest, BadValueDeepInsideLeavesTheStateAsItWas) {
    State state;
    ASSERT_TRUE(Json<State>::Read(SmallState, state).Ok());
    const std::string before = Json<State>::Write(state);
    const JsonStatus status = Json<State>::Read(
        R"({"CurrentTurn":13,"TokensState":{"Tokens":[{},{"Arrows":"N"}]}})", state);
    ASSERT_FALSE(status.Ok());
    // The path counts list entries from zero. Tokens[0] is the empty object, which is accepted, so
    // the fault is reported at index 1.
    EXPECT_EQ(status.Error(), "TokensState.Tokens[1].Arrows: expected an integer");
    EXPECT_EQ(Json<State>::Write(state), before);
}

TEST(PlayerStatePartTest, PlayerMapIsBuiltOnceAndKept) {
    PlayerStatePart part;
    // The id "a" occurs twice, and the later entry wins: the map has two entries and "a" is "Ann
    // again".
    part.Players = {{"a", "Ann", 1, ""}, {"b", "Bob", 2, ""}, {"a", "Ann again", 3, ""}};
    const auto& map = part.PlayerMap();
    // Equal addresses show that the second call returns the same map and not a new copy.
    EXPECT_EQ(&part.PlayerMap(), &map);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("a").Name, "Ann again");
    EXPECT_EQ(map.at("b").Mana, 2);

    // The map does not follow later changes of Players, so the list must be complete before the
    // first call of PlayerMap.
    part.Players.clear();
    EXPECT_EQ(part.PlayerMap().size(), 2u);
}

}  // namespace
