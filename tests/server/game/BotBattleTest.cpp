/*
 * Lets bots play whole battles on random setups and checks the rules from the outside. RandomSetup
 * derives map and decks from a seed; BotBattle plays such a setup to its end and records the
 * states, items and choices as it goes. The tests compare scores with the board, replay recordings
 * turn by turn, and read the recorded items back from JSON. The last two check single choices of
 * the bot on the small fixed board. Repeatability rests on the seeds, as the comparisons are
 * exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/json/Json.h"
#include "protocol/model/HistoryItem.h"
#include "protocol/model/State.h"
#include "server/game/rules/Abilities.h"
#include "server/game/rules/Battle.h"
#include "server/game/rules/Bot.h"
#include "server/game/rules/Maps.h"
#include "server/game/rules/SplitMix64.h"
#include "tests/server/game/BattleTestKit.h"

using server::Battle;
using server::BattleSetup;
using server::Bot;
using server::Maps;
using server::SplitMix64;
using K = BattleTestKit;

namespace {

// Two random decks of 4 to 6 tokens drawn from every ability, on the map chosen by the seed.
BattleSetup RandomSetup(std::uint64_t seed) {
    // One generator feeds the map, the deck sizes and the tokens in sequence, so adding, dropping
    // or moving a draw changes the battles that the seeds used below stand for.
    SplitMix64 random(seed);
    BattleSetup setup;
    setup.GameId = "game-" + std::to_string(seed);
    const auto& maps = Maps::All();
    setup.Map = maps[random.Below(static_cast<std::uint32_t>(maps.size()))];
    setup.Players[0] = {"11111111-1111-1111-1111-111111111111", "One", "AVA_1", {}};
    setup.Players[1] = {"22222222-2222-2222-2222-222222222222", "Two", "AVA_2", {}};
    for (server::BattlePlayer& player : setup.Players) {
        const std::uint32_t size = 4 + random.Below(3);
        for (std::uint32_t i = 0; i < size; ++i) {
            const auto ability = static_cast<Ability>(random.Below(22));
            // 0x55 is 1 + 4 + 16 + 64, the bits of N, E, S and W, so the mask drops the other
            // directions. A draw ending in 0x1E leaves 0x14, which is E and S. A result of 0 is
            // possible too: a unit without arrows or walls.
            const LdbToken token =
                server::Abilities::IsSpell(ability)
                    ? K::Spell(ability, static_cast<std::int32_t>(1 + random.Below(3)))
                    : K::Unit(ability, static_cast<std::int32_t>(1 + random.Below(3)),
                              static_cast<std::int32_t>(random.Next() & 0x55),
                              static_cast<std::int32_t>(random.Next() & 0x55));
            player.Deck.push_back({token, 1});
        }
    }
    setup.Seed = seed;
    return setup;
}

// Every state and its history of a battle, as the server sends them.
struct Recording {
    std::vector<std::string> Json;
    std::vector<Bot::Choice> Choices;
};

// Appends the state first and then the items of its turn, in one flat list. Two recordings are
// thus equal only if states and histories agree in content and order.
void Keep(Recording& recording, const Battle& battle) {
    recording.Json.push_back(Json<State>::Write(battle.BuildState()));
    for (const HistoryItem& item : battle.TurnHistory())
        recording.Json.push_back(Json<HistoryItem>::Write(item));
}

Recording BotBattle(std::uint64_t seed) {
    Battle battle(RandomSetup(seed));
    // The two bots get different seeds, and neighbouring battles do not share them: seed 3 gives 7
    // and 8, seed 4 gives 9 and 10.
    Bot bots[] = {Bot(seed * 2 + 1), Bot(seed * 2 + 2)};
    Recording recording;
    // Records the opening position before a turn is applied; a replay has to do the same for the
    // lists to line up.
    Keep(recording, battle);
    // Ends when the bot has no choice to offer, as it does once the battle is over.
    while (const auto choice = bots[battle.CurrentPlayer()].Choose(battle)) {
        battle.ApplyTurn(choice->TurnIndex, choice->Rotation);
        recording.Choices.push_back(*choice);
        Keep(recording, battle);
    }
    return recording;
}

TEST(BotBattleTest, TwoHundredBattlesEndWithScoresThatMatchTheBoard) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Battle battle(RandomSetup(seed));
        // The complement differs from the seed for every value, so the two bots never start from
        // the same one.
        Bot bots[] = {Bot(seed), Bot(~seed)};
        // Holds the score last reported to each player through the history, to be compared with
        // the board at the end.
        std::map<std::string, std::int32_t> reported;
        std::int32_t turn = battle.CurrentTurn();
        int moves = 0;
        while (!battle.Ended()) {
            // Stops a battle that does not end: the hundredth pass fails before its turn is
            // played.
            ASSERT_LT(++moves, 100);
            const State before = battle.BuildState();
            // A listed turn must use a token of the player on move that is not yet on the field,
            // and a unit must still have health.
            for (const PlayersTurn& legal : before.PlayerState.AvailableTurns) {
                const TokenState& token = before.TokensState.Tokens[legal.TokenId];
                ASSERT_EQ(token.PlayerId, before.PlayerState.CurrentPlayerId);
                ASSERT_FALSE(token.PlacedToField);
                ASSERT_TRUE(legal.Spell || token.Health > 0);
            }
            const auto choice = bots[battle.CurrentPlayer()].Choose(battle);
            ASSERT_TRUE(choice);
            ASSERT_TRUE(battle.ApplyTurn(choice->TurnIndex, choice->Rotation));
            // An applied turn advances the counter by exactly one, even if its history tells of a
            // skip.
            EXPECT_EQ(battle.CurrentTurn(), ++turn);
            for (const HistoryItem& item : battle.TurnHistory()) {
                ASSERT_TRUE(item.Parse()) << item.T;
                for (const PlayerScore& score : item.D.PlayersScore)
                    reported[score.PlayerId] = score.Value;
            }
        }
        ASSERT_FALSE(battle.TurnHistory().empty());
        EXPECT_EQ(battle.TurnHistory().back().T, "GameEnded");
        EXPECT_EQ(battle.TurnHistory().back().D.Info.size(), 2u);
        const State state = battle.BuildState();
        for (int player = 0; player < 2; ++player) {
            const std::string& id = battle.PlayerId(player);
            // The player who moves second starts with one point. With owned tiles scoring 1, 1 and
            // 2 the expected score is 5 for that player and 4 for the first.
            std::int32_t worth = player == battle.FirstPlayer() ? 0 : 1;
            for (const TileState& tile : state.MapState.Tiles) {
                if (tile.PlayerId == id) worth += tile.Score;
            }
            EXPECT_EQ(battle.Score(player), worth);
            EXPECT_EQ(reported[id], worth);
        }
        const auto& results = battle.Results();
        const std::int32_t lead = battle.Score(0) - battle.Score(1);
        // The reason is seen from player 0: a lead of 2 is Won, -2 is Defeat, 0 is Draw.
        EXPECT_EQ(results[0].Reason, lead > 0   ? GameEndReason::Won
                                     : lead < 0 ? GameEndReason::Defeat
                                                : GameEndReason::Draw);
        wins += results[0].Reason == GameEndReason::Won;
    }
    // Between 21 and 179 wins of 200 pass, a wide band that still catches one side winning nearly
    // every battle.
    EXPECT_GT(wins, 20);
    EXPECT_LT(wins, 180);
}

TEST(BotBattleTest, TheSameSeedAndTurnsReplayTheSameBattle) {
    for (std::uint64_t seed : {3u, 17u, 40u}) {
        const Recording first = BotBattle(seed);
        EXPECT_EQ(BotBattle(seed).Json, first.Json);

        // Plays the recorded choices without bots, which tests the rules' repeatability apart from
        // that of the bots, covered by the comparison above.
        Battle replay(RandomSetup(seed));
        Recording replayed;
        Keep(replayed, replay);
        for (const Bot::Choice& choice : first.Choices) {
            replay.ApplyTurn(choice.TurnIndex, choice.Rotation);
            Keep(replayed, replay);
        }
        EXPECT_EQ(replayed.Json, first.Json);
    }
}

TEST(BotBattleTest, EveryItemReadsBackOnTheClient) {
    const Recording recording = BotBattle(5);
    for (const std::string& json : recording.Json) {
        // Recordings mix states with items; a state is recognised by its first JSON key and
        // skipped.
        if (json.starts_with(R"({"MapState")")) continue;
        HistoryItem item;
        ASSERT_TRUE(Json<HistoryItem>::Read(json, item).Ok()) << json;
        EXPECT_TRUE(item.Parse()) << json;
        // Writing the item again must give the same text, so a field lost or altered in reading
        // shows up.
        EXPECT_EQ(Json<HistoryItem>::Write(item), json);
    }
}

TEST(BotTest, TakesTheTurnWithTheBestImmediateOutcome) {
    // B's pawn stands on tile 6; A's unit with one arrow N can kill it from tile 5 turned
    // once or from tile 2 turned twice, capturing tile 6 either way.
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        // The outcome must hold for eight bot seeds, so it cannot hang on one lucky random draw.
        // Token 0, the unit, stays in hand while A spends its first turn on a pawn.
        Battle battle(K::Setup({K::Unit(Ability::None, 1, K::N)}, {}));
        K::Play(battle, 1, 0);
        K::Play(battle, 4, 6);
        Bot bot(seed);
        const auto choice = bot.Choose(battle);
        ASSERT_TRUE(choice);
        ASSERT_TRUE(battle.ApplyTurn(choice->TurnIndex, choice->Rotation));
        EXPECT_EQ(battle.BuildState().MapState.Tiles[6].PlayerId, "A");
    }
}

TEST(BotTest, HasNothingToChooseOnceTheBattleIsOver) {
    Battle battle(K::Setup({}, {}));
    // Surrender ends the battle without a turn being played, so the bot is asked on a board that
    // is still empty.
    battle.Surrender("B");
    EXPECT_FALSE(Bot(1).Choose(battle));
}

}  // namespace
