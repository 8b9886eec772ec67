/*
 * Runs the battle scene from queued states until its controller is idle, then checks the accepted
 * turns, the views on the board, the sounds in order and the log. A typical test builds states,
 * queues at least one, opens the scene and plays it out; the state comes first because a scene
 * without one for its battle leaves for the lobby. Waiting is bounded in real time, since tile
 * looks load on workers. Some tests of the token and tile helpers work on bare states and need no
 * scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/battle/logic/DigitalVestrikStateObserver.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/TileUtils.h"
#include "client/battle/logic/TokenUtils.h"
#include "client/battle/view/FirstTurnVisualization.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/ManaAddedVisualizer.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/LogCapture.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/model/ManaAdded.h"
#include "tests/client/battle/logic/BattleFixture.h"

namespace {

// Data for a wall item: the wall stands between two tiles, given by their index in the state's
// list. The fixture lays tiles out row by row, so on a board 3 wide tile 3 is cell (0,1) and tile
// 4 is cell (1,1).
HistoryItemData Between(int a, int b) {
    HistoryItemData d;
    d.TileIdA = a;
    d.TileIdB = b;
    return d;
}

HistoryItemData Capture(const char* player, int tile) {
    HistoryItemData d;
    d.PlayerId = player;
    d.TileId = tile;
    return d;
}

class GameTest : public BattleFixture {
protected:
    // Plays until idle (bounded in real time); true when a playback was seen running at the end
    // of some frame, that is when it took longer than the frame it started in.
    bool PlayOutSeeingPlayback() {
        // The flag is read once after each frame, so a playback that starts and ends within one
        // frame is never seen. The loop also ends at the deadline, which is why callers check for
        // idle before they trust the result.
        bool seen = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Idle() && std::chrono::steady_clock::now() < deadline) {
            Loop().RunFrame();
            seen = seen || DigitalVestrikStateObserver::ShowingTurnHistory();
        }
        return seen;
    }

    // The turns of the states the controller accepts, as it accepts them.
    std::vector<int> AcceptedTurns() {
        std::vector<int> turns;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            Loop().RunFrame();
            Game* game = Game::Instance();
            // A turn is noted only when it differs from the last one noted, so a state that stays
            // for many frames appears once. The test for an empty list comes first because back()
            // needs an element.
            if (game && game->HasCurrentState() &&
                (turns.empty() || turns.back() != game->CurrentState().CurrentTurn))
                turns.push_back(game->CurrentState().CurrentTurn);
            if (game && !game->ShowingHistory() && DataBase::Gdb().States.empty()) break;
        }
        return turns;
    }
};

}  // namespace

TEST_F(GameTest, TakesNewerStatesOfItsBattleInQueueOrderAndDropsTheRest) {
    StateWithHistory foreign = MakeState(5);
    foreign.State.GameId = "another";
    Queue(MakeState(1));
    Queue(foreign);
    Queue(MakeState(1));
    Queue(MakeState(3));
    Queue(MakeState(2));
    Queue(MakeState(4));
    Open();
    // Turn 1 is taken first. The foreign state is dropped for its battle's id, the second 1 and
    // the 2 because they are not newer than the turns 1 and 3 accepted before them.
    EXPECT_EQ(AcceptedTurns(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(DataBase::Gdb().States.empty());
}

TEST_F(GameTest, StatesQueuedDuringAPlaybackPlayAfterItEachWithItsOwnHistory) {
    StateWithHistory first = MakeState(1);
    first.TurnHistory = {Item("WallAdded", Between(0, 1))};
    Queue(first);
    Open();
    StateWithHistory second = MakeState(2);
    second.TurnHistory = {Item("WallBroken", Between(0, 1))};
    StateWithHistory third = MakeState(3);
    third.TurnHistory = {Item("WallAdded", Between(1, 2)), Item("WallBroken", Between(1, 2))};
    // Both enter the queue after the scene has opened, with no frame between them, so they are
    // waiting together.
    Queue(second);
    Queue(third);
    ASSERT_TRUE(PlayOut());
    // One sound from the first turn, one from the second and two from the third. Had the third
    // history played before the second, the order would be build, build, break, break.
    EXPECT_EQ(sounds, (std::vector<SoundKey>{SoundKey::BuildWall, SoundKey::BreakWall,
                                             SoundKey::BuildWall, SoundKey::BreakWall}));
    EXPECT_EQ(Game::Instance()->CurrentState().CurrentTurn, 3);
}

TEST_F(GameTest, AStateWithoutHistoryIsStillBroughtOntoTheBoard) {
    Queue(MakeState(1, 3, 2));
    Open();
    ASSERT_TRUE(PlayOut());
    const GameRuntime& runtime = Game::Instance()->Runtime();
    // Three by two tiles make 6; two tokens for each of two players make 4, each with a shadow of
    // its own.
    EXPECT_EQ(runtime.TileInstances.size(), 6u);
    EXPECT_EQ(runtime.TokenInstances.size(), 4u);
    EXPECT_EQ(runtime.TokenShadowInstances.size(), 4u);
    EXPECT_FALSE(Game::Instance()->ShowingHistory());
    EXPECT_FALSE(DigitalVestrikStateObserver::ShowingTurnHistory());
}

TEST_F(GameTest, TheFirstTurnCoinPlaysOutThoughItsArtNeverLoads) {
    StateWithHistory sh = MakeState(1);
    HistoryItemData first;
    first.PlayerId = Me;
    first.TurnNumber = 0;
    sh.TurnHistory = {Item("TurnChanged", first)};
    Queue(sh);
    Open();
    // The coin's and its vanishing's strips are missing: their plays have no frames, ever.
    engine::Node* overlay = &Game::Instance()->UIHolder()->FirstTurnVisualization()->GetNode();
    engine::Node* main = overlay->FindChild("Main");
    ASSERT_NE(main, nullptr);
    for (const char* name : {"PlayerCoin", "OpponentCoin", "Disappear"}) {
        engine::Node* coin = main->FindChild(name);
        ASSERT_NE(coin, nullptr) << name;
        coin->GetComponent<LootSprite>()->SetResourcePath("art/battle/NoSuchStrip");
    }
    engine::LogCapture log;
    // Each strip is waited for a while, in real time.
    ASSERT_TRUE(PlayOut());
    EXPECT_TRUE(MoveToken::TokenMoveTime) << "the turn that the coin gave is ours";
}

TEST_F(GameTest, TheSameStateTwiceMakesNoNewViews) {
    StateWithHistory sh = MakeState(1);
    // A wall, an owner and a score give the second showing something it could wrongly double or
    // reset.
    sh.State.MapState.Walls = {{0, 1}};
    sh.State.MapState.Tiles[2].PlayerId = Me;
    sh.State.MapState.Tiles[2].Score = 4;
    Queue(sh);
    Open();
    ASSERT_TRUE(PlayOut());
    Game& game = *Game::Instance();
    // The addresses are noted before the second showing; finding the same ones afterwards proves
    // that no tile was built anew.
    std::vector<Tile*> tiles;
    for (const auto& tile : game.Runtime().TileInstances)
        tiles.push_back(tile.Get());
    // Taken by value, so it keeps the walls as they were before the second showing.
    const auto walls = game.Runtime().TileAt(0)->Walls();
    // Called directly, since the queue would drop a second state with the same turn.
    game.ShowStateOnly(sh);
    // Must be fatal on a mismatch, because the loop indexes both lists by the same number.
    ASSERT_EQ(game.Runtime().TileInstances.size(), tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(game.Runtime().TileInstances[i].Get(), tiles[i]);
    EXPECT_EQ(game.Runtime().TileAt(0)->Walls(), walls);
    EXPECT_EQ(game.Runtime().TileAt(2)->PlayerId(), Me);
    EXPECT_EQ(game.Runtime().TileAt(2)->Score(), 4);
    EXPECT_EQ(game.Runtime().TokenInstances.size(), 4u);
}

TEST_F(GameTest, KindsWithoutAVisualizerAreSkippedAndPlaybackGoesOn) {
    StateWithHistory sh = MakeState(1);
    // The first two kinds have no visualizer. The wall after them is there to be heard, which
    // shows that playback went past them.
    sh.TurnHistory = {Item("TokenMovedToTile"), Item("SomethingNew"),
                      Item("WallAdded", Between(0, 1))};
    Queue(sh);
    Open();
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(sounds, (std::vector<SoundKey>{SoundKey::BuildWall}));
}

TEST_F(GameTest, AHistoryOfInstantItemsIsPlayedWithinOneFrame) {
    StateWithHistory sh = MakeState(1);
    HistoryItemData score;
    score.TileId = 3;
    score.Score = 2;
    score.Delta = 2;
    sh.TurnHistory = {Item("TileCaptured", Capture(Me, 3)), Item("ScoreChanged", score),
                      Item("WallAdded", Between(3, 4))};
    Queue(sh);
    Open();
    const bool seenPlaying = PlayOutSeeingPlayback();
    // A run that timed out could also return false, so idle is asserted before the flag is judged.
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(seenPlaying);
    EXPECT_EQ(Game::Instance()->Runtime().TileAt(3)->PlayerId(), Me);
    EXPECT_EQ(Game::Instance()->Runtime().TileAt(3)->Score(), 2);
    EXPECT_EQ(sounds, (std::vector<SoundKey>{SoundKey::BuildWall}));
}

TEST_F(GameTest, PlacingPlaysToItsEndBeforeTheAttackStarts) {
    StateWithHistory sh = MakeState(1);
    // Tokens 0 and 1 belong to the user and 2 and 3 to the opponent, so this is the opponent's
    // first token.
    sh.State.TokensState.Tokens[2].PlacedToField = true;
    sh.State.TokensState.Tokens[2].TileId = 1;
    sh.State.MapState.Tiles[1].PlayerId = Opponent;
    // The target needs a holder, because an attack on a tile that nobody holds shows nothing and
    // would make no sound.
    sh.State.MapState.Tiles[0].PlayerId = Opponent;
    HistoryItemData placed;
    placed.PlayerId = Opponent;
    placed.TokenId = 2;
    placed.TileId = 1;
    placed.ArrowMask = 4;
    HistoryItemData attack;
    attack.TokenId = 2;
    attack.TargetTileId = 0;
    sh.TurnHistory = {Item("TokenPlaced", placed), Item("TokenAttacked", attack)};
    Queue(sh);
    Open();
    std::vector<std::pair<SoundKey, double>> heard;
    // Notes the engine's time with each sound, which the fixture's own list lacks. The
    // subscription is kept in a variable so that it lasts through the playback.
    auto listen = BattleSound::Played().Subscribe(
        [&](SoundKey key) { heard.emplace_back(key, engine::Time::TimeSinceStart()); });
    ASSERT_TRUE(PlayOut());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, SoundKey::GrabUnit);
    EXPECT_EQ(heard[1].first, SoundKey::UnitAttack);
    // The attack waits its pause only after the placing has ended.
    EXPECT_GE(heard[1].second - heard[0].second, 0.8);
}

TEST_F(GameTest, AnAttackOnATileNobodyHoldsShowsNothing) {
    StateWithHistory sh = MakeState(1);
    HistoryItemData attack;
    attack.TokenId = 0;
    // Tile 4 is on the board, but the fixture gives it no owner.
    attack.TargetTileId = 4;
    sh.TurnHistory = {Item("TokenAttacked", attack), Item("WallAdded", Between(0, 1))};
    Queue(sh);
    Open();
    const bool seenPlaying = PlayOutSeeingPlayback();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(seenPlaying) << "the attack took time";
    EXPECT_EQ(sounds, (std::vector<SoundKey>{SoundKey::BuildWall}));
}

TEST_F(GameTest, BadIdsAndKindsAreLoggedOnceAndTheBattleGoesOn) {
    // Capturing starts before the scene opens, so messages from building the board are counted
    // too.
    engine::LogCapture log;
    StateWithHistory sh = MakeState(1);
    // Four separate faults in the state: an unknown tile kind, a negative score, a token on tile
    // 40 of a board with six, and an unknown token kind.
    sh.State.MapState.Tiles[5].PrefabId = "TILE_Nowhere";
    sh.State.MapState.Tiles[4].Score = -3;
    sh.State.TokensState.Tokens[1].PlacedToField = true;
    sh.State.TokensState.Tokens[1].TileId = 40;
    sh.State.TokensState.Tokens[3].LDBTokenId = "NRT_Nobody";
    // With a design that lists only the spearman, the other tokens are of a known kind and
    // "NRT_Nobody" is the one that is not.
    Ldb design;
    design.Tokens.resize(1);
    design.Tokens[0].Id = "NRT_Spearman";
    DataBase::SetLdb(design);
    // Ids beyond both ends: token 99 of four, tile -7 and tile 1000 of six.
    HistoryItemData outside;
    outside.TokenId = 99;
    outside.TileId = -7;
    outside.TargetTileId = 1000;
    HistoryItemData score;
    score.TileId = 12;
    score.Score = -5;
    // "TokenPlaced" stands first and last with the same bad ids, so the single log line expected
    // below shows that a repeated complaint is not written again.
    sh.TurnHistory = {Item("TokenPlaced", outside),        Item("TokenAttacked", outside),
                      Item("TokenKilled", outside),        Item("TokenRemoved", outside),
                      Item("TokenHealthChanged", outside), Item("ArrowsRemoved", outside),
                      Item("AbilityTriggered", outside),   Item("TileCaptured", outside),
                      Item("ScoreChanged", score),         Item("WallBroken", Between(-1, 50)),
                      Item("WallAdded", Between(77, 78)),  Item("TokenPlaced", outside)};
    Queue(sh);
    StateWithHistory next = MakeState(2);
    next.TurnHistory = {Item("WallAdded", Between(0, 1))};
    Queue(next);
    Open();
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Game::Instance()->CurrentState().CurrentTurn, 2);
    EXPECT_EQ(log.Count("unknown kind \"TILE_Nowhere\""), 1);
    EXPECT_EQ(log.Count("the placing of a token or tile not on the board"), 1);
    EXPECT_EQ(log.Count("a token on a tile that is not on the board"), 1);
    EXPECT_EQ(log.Count("a token of unknown kind \"NRT_Nobody\""), 1);
    // Only the last sound matters here: it belongs to the wall of turn 2, after all the bad items.
    EXPECT_EQ(sounds.back(), SoundKey::BuildWall);
}

TEST_F(GameTest, WithoutAStateOfItsBattleTheSceneLeavesForTheLobby) {
    bool mainLoaded = false;
    // Registered under the lobby's scene name, this only notes that it was loaded.
    engine::SceneManager::Register("Main", [&](engine::Scene&) { mainLoaded = true; });
    StateWithHistory foreign = MakeState(1);
    foreign.State.GameId = "another";
    Queue(foreign);
    Open();
    for (int frame = 0; frame < 120 && !mainLoaded; ++frame)
        Loop().RunFrame();
    EXPECT_TRUE(mainLoaded);
    EXPECT_TRUE(IsEmptyGuid(DataBase::Udb()->GameId()));
    // The controller may be gone already or still there with an empty board; the null test must
    // come first.
    EXPECT_TRUE(Game::Instance() == nullptr || Game::Instance()->Runtime().TileInstances.empty());
}

TEST_F(GameTest, TheTutorialManaVisualizerServesEveryBattleOfTheRun) {
    // Two requests must give the same pointer, so one visualizer is shared and not made anew for
    // each item.
    IHistoryVisualizer* first = DigitalVestrikStateObserver::VisualizerFor(ManaAdded{});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DigitalVestrikStateObserver::VisualizerFor(ManaAdded{}), first);
    EXPECT_TRUE(dynamic_cast<ManaAddedVisualizer*>(first) != nullptr);
}

TEST(TokenUtils, HandPlacesCountAtLeastSevenAndKeepTheirOrder) {
    struct Case {
        int tokensOfOwner;
        int place;
        float fraction;
    };
    // The fraction is the place divided by one less than the number of places, which is at least
    // 7: 5 tokens at place 2 give 2/6, and 8 tokens at place 6 give 6/7.
    for (const Case c :
         {Case{5, 2, 2.f / 6}, Case{8, 6, 6.f / 7}, Case{1, 0, 0.f}, Case{7, 6, 1.f}}) {
        State state;
        for (int i = 0; i < c.tokensOfOwner; ++i) {
            TokenState mine;
            mine.PlayerId = "a";
            TokenState theirs;
            theirs.PlayerId = "b";
            state.TokensState.Tokens.push_back(theirs);
            state.TokensState.Tokens.push_back(mine);
        }
        // The owners alternate with "b" first, so the token of "a" at place 2 has index 2 * 2 + 1
        // = 5; the tokens of "b" must not count.
        EXPECT_FLOAT_EQ(TokenUtils::HandFraction(state, 2 * c.place + 1), c.fraction)
            << c.tokensOfOwner << " tokens, place " << c.place;
    }
    EXPECT_EQ(TokenUtils::HandFraction(State{}, 3), 0.f);
}

TEST(TokenUtils, SpellsAreTheSixSpellAbilities) {
    int spells = 0;
    // Goes through the abilities by number up to and including Lich, each adding 0 or 1; one
    // placed after Lich would not be counted.
    for (int a = 0; a <= static_cast<int>(Ability::Lich); ++a)
        spells += TokenUtils::IsSpell(static_cast<Ability>(a));
    EXPECT_EQ(spells, 6);
    EXPECT_TRUE(TokenUtils::IsSpell(Ability::Curse));
    EXPECT_FALSE(TokenUtils::IsSpell(Ability::Necromancer));
    // A token that the state does not have is no spell.
    EXPECT_FALSE(TokenUtils::IsSpell(State{}, 0));
}

TEST(TileUtils, CellsNeighboursAndWallsOfAState) {
    State state;
    // Cells (0,0) (1,0) (3,0): a hole at (2,0).
    for (int x : {0, 1, 3}) {
        TileState tile;
        tile.CellIndex = {x, 0};
        state.MapState.Tiles.push_back(tile);
    }
    // Walls are plain pairs of ids: 3 and 7 are found below although the state has only three
    // tiles.
    state.MapState.Walls = {{3, 7}, {0, 1}};
    // An id is the position in the list and not the column, so the cell at x = 3 has id 2.
    EXPECT_EQ(TileUtils::GetTileIdWithCellIndex(state, {3, 0}), 2);
    EXPECT_EQ(TileUtils::GetTileIdWithCellIndex(state, {2, 0}), -1);
    EXPECT_EQ(TileUtils::GetAdjacentTileId(state, 0, Direction::E), 1);
    // East of (1,0) lies the hole at (2,0); the search does not jump over it to (3,0).
    EXPECT_EQ(TileUtils::GetAdjacentTileId(state, 1, Direction::E), -1);
    EXPECT_EQ(TileUtils::GetAdjacentTileId(state, 0, Direction::W), -1);
    EXPECT_EQ(TileUtils::GetAdjacentTileId(state, 9, Direction::W), -1);
    // The order in which the two tiles are asked for makes no difference.
    EXPECT_TRUE(TileUtils::IsWallBetweenTiles(state, 7, 3));
    EXPECT_TRUE(TileUtils::IsWallBetweenTiles(state, 3, 7));
    EXPECT_TRUE(TileUtils::IsWallBetweenTiles(state, 1, 0));
    EXPECT_FALSE(TileUtils::IsWallBetweenTiles(state, 1, 2));
}

TEST_F(GameTest, TheNearestTileWinsWithinTheSearchDistance) {
    Queue(MakeState(1));
    Open();
    ASSERT_TRUE(PlayOut());
    // Cell (1,1) on a board 3 wide is tile 1 * 3 + 1 = 4.
    const engine::Vector3 cell = Sticking::CellIndexToCoords({1, 1}, false);
    EXPECT_EQ(TileUtils::FindNearestTileId(cell, 0.01f), 4);
    // Half a unit off the centre, a distance of 0.4 finds nothing while exactly 0.5 does, so the
    // limit itself is included.
    EXPECT_EQ(TileUtils::FindNearestTileId({cell.x + 0.5f, cell.y, 0}, 0.4f), -1);
    EXPECT_EQ(TileUtils::FindNearestTileId({cell.x + 0.5f, cell.y, 0}, 0.5f), 4);
}

TEST_F(GameTest, ComingBackFromTheBackgroundStartsTheGameAgainFromClean) {
    int mainLoads = 0;
    engine::SceneManager::Register("Main", [&](engine::Scene&) { ++mainLoads; });
    Queue(MakeState(1));
    Open();
    ASSERT_TRUE(PlayOut());
    // True means going away and false coming back; only the second starts the game again.
    Game::OnApplicationPause(true);
    Loop().RunFrames(5);
    EXPECT_EQ(mainLoads, 0) << "going away does nothing by itself";
    EXPECT_NE(Game::Instance(), nullptr);

    Game::OnApplicationPause(false);
    Loop().RunFrames(5);
    EXPECT_EQ(mainLoads, 1);
    EXPECT_EQ(Game::Instance(), nullptr) << "the battle goes with the clean start";
    EXPECT_EQ(DataBase::Udb(), nullptr) << "the user's data goes too";
}
