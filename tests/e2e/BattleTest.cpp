// The battle in the real game, headless on the virtual clock: a whole recorded bot battle of the
// server's rules played through the battle scene to its end, and a battle reached from the lobby
// against the local server's bot.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/host/GameHost.h"
#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/TokenUtils.h"
#include "client/battle/view/EndGameUI.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/scenes/LoadingScene.h"
#include "client/ui/LootSprite.h"
#include "client/ui/TokenView.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "protocol/model/Direction.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/TokenPlaced.h"
#include "protocol/replay/Replay.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/rules/BotBattle.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace std::chrono_literals;

// The seed whose battle has every kind of item the rules make.
constexpr std::uint64_t EveryKindSeed = 83;

// Both tests drive one GameHost frame by frame and compare what the battle scene holds with what
// the server's rules produced. The first keeps a recorded battle in memory, has the host replay a
// saved copy of it, and then checks tiles, tokens, walls, sounds and the end screen against the
// recording. The second enters a live match by a click in the lobby, waits for newer states and
// reads back the replay file written meanwhile. ExpectedSounds works from the recording alone,
// which makes it a second account of what the client has to play.
class BattleTest : public ::testing::Test {
protected:
    // Each test adds its own replay or local game settings to these before it creates the host,
    // which takes the options in its constructor.
    GameHost::Options Headless() const {
        GameHost::Options options;
        options.headless = true;
        options.virtualClock = true;
        options.dataDirectory = directory.Path();
        return options;
    }

    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = 60s) {
        return RealTimeFrames::RunUntil([this] { host->RunFrame(); }, done, limit,
                                        RealTimeFrames::NoPause);
    }

    // Needs no host, so the test can save the replay for the host to show and keep the same object
    // as the expected outcome.
    static Replay Recorded(std::uint64_t seed) {
        server::BotBattle battle =
            server::BotBattle::Play(seed, server::DesignDatabase::Embedded().Data().Tokens);
        Replay replay;
        replay.Header = battle.Header;
        replay.States = std::move(battle.States);
        return replay;
    }

    // Declared before the host so that it outlives it: members are destroyed in reverse order.
    TemporaryDirectory directory;
    std::unique_ptr<GameHost> host;
};

// The sounds the history asks for, in order, worked out from the items and the state they lead
// to: the opponent grabbing a token, border walls a placed token brings, attacks on held tiles,
// walls rising and breaking, crowns won and lost, mana gained (the coin toss's too) and the
// result.
std::vector<SoundKey> ExpectedSounds(const Replay& replay) {
    // The sounds are those of the player named in the header; the same item can sound different,
    // or not at all, for the other side.
    const std::string& me = replay.Header.PlayerId;
    std::vector<SoundKey> sounds;
    for (const StateWithHistory& sh : replay.States) {
        const auto& tiles = sh.State.MapState.Tiles;
        // A working copy, because TileCaptured items change owners while the history is walked. It
        // starts afresh from each state's own tiles.
        std::vector<std::string> owners;
        for (const TileState& tile : tiles)
            owners.push_back(tile.PlayerId);
        // Tells whether a tile lies next to `tile` on the given side. For a tile at cell (1, 2)
        // and a side with delta (1, 0) it looks for cell (2, 2). At the board's edge, or beside a
        // gap, it finds none and answers false.
        const auto neighbour = [&](int tile, Direction side) {
            const engine::Vector2Int cell = tiles[static_cast<std::size_t>(tile)].CellIndex;
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                if (tiles[i].CellIndex.X == cell.x + side.Delta().x &&
                    tiles[i].CellIndex.Y == cell.y + side.Delta().y)
                    return true;
            }
            return false;
        };
        for (const HistoryItem& item : sh.TurnHistory) {
            const HistoryItemData& d = item.D;
            if (item.T == "TokenPlaced") {
                const TokenState& token =
                    sh.State.TokensState.Tokens[static_cast<std::size_t>(d.TokenId)];
                // Only the opponent's placing sounds like a grab here; the player's own adds
                // nothing.
                if (token.PlayerId != me) sounds.push_back(SoundKey::GrabUnit);
                for (const Direction side : Direction::All4) {
                    // Only sides without a neighbouring tile count here. Walls between two tiles
                    // have WallAdded items of their own, handled below, and would otherwise be
                    // counted twice.
                    if (DirectionMask(d.WallMask).Contains(side) && !neighbour(d.TileId, side))
                        sounds.push_back(SoundKey::BuildWall);
                }
            } else if (item.T == "TokenAttacked") {
                // Uses the owners as they stand at this point of the history, so a tile captured
                // by an earlier item counts as held. An attack on a tile nobody owns adds no
                // sound.
                if (!owners[static_cast<std::size_t>(d.TargetTileId)].empty())
                    sounds.push_back(SoundKey::UnitAttack);
            } else if (item.T == "WallAdded") {
                sounds.push_back(SoundKey::BuildWall);
            } else if (item.T == "WallBroken") {
                sounds.push_back(SoundKey::BreakWall);
            } else if (item.T == "TileCaptured") {
                // The owner changes before the crowns are counted, so that the count below
                // includes the tile just taken.
                owners[static_cast<std::size_t>(d.TileId)] = d.PlayerId;
                if (!tiles[static_cast<std::size_t>(d.TileId)].Crown) continue;
                int mine = 0;
                // A player with two crowns who takes a third gets 3 and hears GotAllCrowns; one
                // who had a single crown gets 2 and hears GotCrown. A capture by the opponent is
                // LoseCrown whatever the count.
                for (std::size_t i = 0; i < tiles.size(); ++i)
                    mine += tiles[i].Crown && owners[i] == me;
                if (d.PlayerId != me)
                    sounds.push_back(SoundKey::LoseCrown);
                else
                    sounds.push_back(mine == 3 ? SoundKey::GotAllCrowns : SoundKey::GotCrown);
            } else if (item.T == "TurnChanged" && d.TurnNumber == 0) {
                // The coin toss gives the second player its first mana on screen.
                sounds.push_back(SoundKey::GotMana);
            } else if (item.T == "ManaAdded") {
                sounds.push_back(SoundKey::GotMana);
            } else if (item.T == "GameEnded") {
                for (const GameEndedInfo& info : d.Info) {
                    // The item carries results by player, and only this player's entry sounds. A
                    // draw counts as a victory.
                    if (info.PlayerId != me) continue;
                    const bool won =
                        info.Reason == GameEndReason::Won || info.Reason == GameEndReason::Draw;
                    sounds.push_back(won ? SoundKey::Victory : SoundKey::Defeat);
                }
            }
        }
    }
    return sounds;
}

// Leaves z out, so a difference in depth between a token and its place does not count as distance.
float Distance2D(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

TEST_F(BattleTest, ARecordedBotBattlePlaysToItsEndAndTheBoardShowsTheLastState) {
    const Replay replay = Recorded(EveryKindSeed);
    const auto file = directory.Path() / "battle.jsonl";
    ASSERT_TRUE(replay.Save(file));
    std::vector<SoundKey> sounds;
    GameHost::Options options = Headless();
    // Small, so that drawing every frame costs little.
    options.size = {180, 320};
    options.replay = file;
    host = std::make_unique<GameHost>(options);
    // Subscribed before the first frame runs, so that the list starts with the battle's first
    // sound.
    auto listening = BattleSound::Played().Subscribe([&](SoundKey key) { sounds.push_back(key); });
    ASSERT_TRUE(RunUntil([&] { return host->ReplayDone(); }, 300s));
    // Long enough for the last side effects (a wall crumbling, a token on its way back).
    host->Run(120);

    Game* game = Game::Instance();
    ASSERT_NE(game, nullptr);
    const State& last = replay.States.back().State;
    EXPECT_EQ(game->CurrentState().CurrentTurn, last.CurrentTurn);
    const GameRuntime& runtime = game->Runtime();

    // Has to hold before the loop, which walks both lists by the same index; the tokens are
    // checked the same way further down.
    ASSERT_EQ(runtime.TileInstances.size(), last.MapState.Tiles.size());
    // The first playable tile of each owner sets that owner's colour and later ones are compared
    // with it. Tiles with an empty PlayerId form a group of their own.
    std::map<std::string, engine::Color> colourOf;
    for (std::size_t i = 0; i < last.MapState.Tiles.size(); ++i) {
        const TileState& expected = last.MapState.Tiles[i];
        const Tile* tile = runtime.TileAt(static_cast<int32_t>(i));
        ASSERT_NE(tile, nullptr) << "tile " << i;
        EXPECT_EQ(tile->PlayerId(), expected.PlayerId) << "tile " << i;
        EXPECT_EQ(tile->Score(), expected.Score) << "tile " << i;
        EXPECT_EQ(tile->Crown(), expected.Crown) << "tile " << i;
        EXPECT_EQ(tile->CellIndex(), engine::Vector2Int(expected.CellIndex)) << "tile " << i;
        // Tiles that are not playable, or have no sprite renderer, take no part in the colour
        // check.
        if (!expected.Playable || !tile->SpriteRenderer()) continue;
        // Tiles of one owner share one colour, and the owners' colours differ.
        const engine::Color colour = tile->SpriteRenderer()->Color();
        // emplace leaves an existing entry alone and returns it with `added` false, so `known` is
        // the owner's first colour. A tile of an owner already seen then has to match it within
        // 0.01 in red, green and blue.
        const auto [known, added] = colourOf.emplace(expected.PlayerId, colour);
        EXPECT_TRUE(added || (std::abs(known->second.r - colour.r) < 0.01f &&
                              std::abs(known->second.g - colour.g) < 0.01f &&
                              std::abs(known->second.b - colour.b) < 0.01f))
            << "tile " << i;
    }
    std::set<std::tuple<float, float, float>> distinct;
    for (const auto& [owner, colour] : colourOf)
        distinct.insert({colour.r, colour.g, colour.b});
    // The set drops equal colours: three owners of whom two looked alike would give 2 here against
    // 3.
    EXPECT_EQ(distinct.size(), colourOf.size());

    ASSERT_EQ(runtime.TokenInstances.size(), last.TokensState.Tokens.size());
    for (std::size_t i = 0; i < last.TokensState.Tokens.size(); ++i) {
        const TokenState& expected = last.TokensState.Tokens[i];
        const GameTokenView* token = runtime.TokenAt(static_cast<int32_t>(i));
        ASSERT_NE(token, nullptr) << "token " << i;
        EXPECT_EQ(token->PlayerId, expected.PlayerId) << "token " << i;
        ASSERT_NE(token->TokenView().Image(), nullptr);
        // The picture's resource path is the token's design id, so this proves that the right
        // token is drawn and not just any.
        EXPECT_EQ(token->TokenView().Image()->ResourcePath(), expected.LDBTokenId) << "token " << i;
        const engine::Vector3 at = token->GetTransform().Position();
        // A placed token has to be tied to its tile and also lie on it; any other has to be back
        // at the hand position for its index. The frames run after the replay's end give tokens
        // time to get there.
        if (expected.PlacedToField) {
            const Tile* tile = runtime.TileAt(expected.TileId);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(token->Tile.Get(), tile) << "token " << i;
            EXPECT_LT(Distance2D(at, tile->GetTransform().Position()), 0.05f) << "token " << i;
        } else {
            EXPECT_LT(Distance2D(at, TokenUtils::GetPositionInHand(static_cast<int32_t>(i))), 0.05f)
                << "token " << i;
        }
        // For a spell the state's Health is the number shown as mana, for other tokens it is the
        // number shown as health.
        if (TokenUtils::IsSpell(expected.Ability))
            EXPECT_EQ(token->TokenView().Mana(), expected.Health) << "token " << i;
        else
            EXPECT_EQ(token->TokenView().Health(), expected.Health) << "token " << i;
    }

    // Every wall between neighbours stands exactly where the state lists one.
    const auto listed = [&](int a, int b) {
        // A wall names its two tiles in either order, so both are tried.
        for (const WallState& wall : last.MapState.Walls) {
            if ((wall.TileA == a && wall.TileB == b) || (wall.TileA == b && wall.TileB == a))
                return true;
        }
        return false;
    };
    // Each pair of neighbours is visited twice, once from either tile, so the wall slots of both
    // have to agree with the state. A side without a neighbour matches no `b` and is not checked
    // here.
    for (std::size_t a = 0; a < last.MapState.Tiles.size(); ++a) {
        for (std::size_t slot = 0; slot < Direction::All4.size(); ++slot) {
            const engine::Vector2Int cell = last.MapState.Tiles[a].CellIndex;
            const engine::Vector2Int delta = Direction::All4[slot].Delta();
            for (std::size_t b = 0; b < last.MapState.Tiles.size(); ++b) {
                if (engine::Vector2Int(last.MapState.Tiles[b].CellIndex) !=
                    engine::Vector2Int{cell.x + delta.x, cell.y + delta.y})
                    continue;
                // Walls() is indexed in the order of Direction::All4, so `slot` means the same
                // side in both.
                const bool stands =
                    static_cast<bool>(runtime.TileAt(static_cast<int32_t>(a))->Walls()[slot]);
                EXPECT_EQ(stands, listed(static_cast<int>(a), static_cast<int>(b)))
                    << "between tiles " << a << " and " << b;
            }
        }
    }

    // Compares order as well as content: a sound that is missing, doubled or out of turn fails.
    EXPECT_EQ(sounds, ExpectedSounds(replay));
    UIHolder* hud = game->UIHolder();
    // Asserted, since the next line goes through both pointers.
    ASSERT_TRUE(hud && hud->EndGameUI());
    EXPECT_TRUE(hud->EndGameUI()->Shown());
}

TEST_F(BattleTest, FromTheLobbyTheBotJoinsAndTheBattleSceneShowsTheBattle) {
    GameHost::Options options = Headless();
    options.localGame.TutorialCompleted = true;
    options.localGame.Battles.Estimate = 1s;
    // Without delays the bot joins and moves at once, so the match gets going in few frames.
    options.localGame.Battles.BotJoinDelay = 0ms;
    options.localGame.Battles.BotThinkDelay = 0ms;
    // The local player cannot move yet in this test: the server skips their turns quickly.
    options.localGame.Battles.TurnSeconds = 1;
    host = std::make_unique<GameHost>(options);
    // The loading scene has to be gone too, or it could still lie over the button that is clicked
    // below.
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::GetSceneByName("Lobby") &&
               !engine::SceneManager::GetSceneByName("Loading");
    }));
    engine::Node* fight = engine::SceneManager::Find("Fight");
    ASSERT_TRUE(fight);
    const auto corners = fight->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and (300,
    // 80) give (200, 60).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = fight->GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // Under a canvas with an event camera the corners are world positions and have to be
    // projected. Without one they serve as screen positions as they are.
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(centre) : centre;
    // Goes through the input system and not straight to the button's handler, so the button also
    // has to be reachable on screen.
    engine::SyntheticInput(engine::InputSystem::Current()).Click({screen.x, screen.y});

    // Waits for the first state, for the end of the history shown with it and for the loading
    // scene to go, so that the checks below see a settled board.
    ASSERT_TRUE(RunUntil([] {
        const Game* game = Game::Instance();
        return game && game->HasCurrentState() && !game->ShowingHistory() &&
               !engine::SceneManager::GetSceneByName("GameLoading");
    }));
    Game& game = *Game::Instance();
    // A copy, because later turns change the current state while this one is still needed for
    // comparison.
    const State first = game.CurrentState();
    EXPECT_FALSE(first.GameId.empty());
    EXPECT_EQ(game.Runtime().TileInstances.size(), first.MapState.Tiles.size());
    EXPECT_EQ(game.Runtime().TokenInstances.size(), first.TokensState.Tokens.size());
    EXPECT_EQ(LoadingScene::Showing(), 0);
    // The bot's turns and the server's skips of the local player's bring newer states.
    ASSERT_TRUE(RunUntil([&] {
        // From turn 0 this waits for turn 2, so at least two turns have to pass without the local
        // player doing anything.
        return Game::Instance() &&
               Game::Instance()->CurrentState().CurrentTurn >= first.CurrentTurn + 2;
    }));
    // The battle is recorded as it arrives.
    const Replay recorded = Replay::Load(directory.Path() / "replays" / (first.GameId + ".jsonl"));
    // An empty Error means that the file was read without trouble.
    EXPECT_EQ(recorded.Error, "");
    EXPECT_EQ(recorded.Header.PlayerId, DataBase::Udb()->PlayerId);
    // The first state and the turns waited for above make three at least. It is asserted because
    // States[0] is read next.
    ASSERT_GE(recorded.States.size(), 3u);
    EXPECT_EQ(recorded.States[0].State.CurrentTurn, first.CurrentTurn);
}
