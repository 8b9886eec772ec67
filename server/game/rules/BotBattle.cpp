/*
 * Turns one number into a complete battle that nobody plays: the seed settles the ids, the map,
 * both decks and the bot's choices, then a single bot moves for both seats while the states are
 * recorded turn by turn. The draws come from one generator in a fixed sequence, first the battle's
 * seed, then the decks, then the bot's seed, so moving one of them changes the battle a seed
 * gives.
 */
#include "server/game/rules/BotBattle.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "protocol/model/C.h"
#include "server/game/rules/Battle.h"
#include "server/game/rules/Bot.h"
#include "server/game/rules/Maps.h"
#include "server/game/rules/SplitMix64.h"

namespace server {

namespace {

// A fixed id in the form of a GUID, told apart by its last digits.
std::string SeedGuid(std::uint64_t seed, int which) {
    // Seed 7 with which 1 gives 71, padded to 000000000071. Longer numbers keep their last 12
    // digits.
    std::string digits = std::to_string(seed * 10 + static_cast<std::uint64_t>(which));
    if (digits.size() < 12) digits.insert(0, 12 - digits.size(), '0');
    return "00000000-0000-4000-8000-" + digits.substr(digits.size() - 12);
}

}  // namespace

BotBattle BotBattle::Play(std::uint64_t seed, std::span<const LdbToken> tokens) {
    std::vector<const LdbToken*> open;
    for (const LdbToken& token : tokens) {
        if (!token.Internal) open.push_back(&token);
    }
    if (open.size() < 2 * static_cast<std::size_t>(C::DeckSizeMax))
        throw std::invalid_argument("BotBattle: too few tokens for two decks");
    std::vector<const BattleMap*> maps;
    for (const BattleMap& map : Maps::All()) {
        if (map.Camp != Camp::Tutorial) maps.push_back(&map);
    }

    SplitMix64 random(seed);
    BattleSetup setup;
    setup.GameId = SeedGuid(seed, 0);
    setup.Map = *maps[seed % maps.size()];
    setup.Seed = random.Next();
    // Both decks are drawn without repeats from one shuffle of the open tokens.
    for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(C::DeckSizeMax); ++i) {
        // Position i takes one of the tokens not drawn yet, itself included. The size check above
        // keeps the count given to Below at 1 or more.
        const std::size_t pick = i + random.Below(static_cast<std::uint32_t>(open.size() - i));
        std::swap(open[i], open[pick]);
    }
    for (int player = 0; player < 2; ++player) {
        BattlePlayer& seat = setup.Players[static_cast<std::size_t>(player)];
        seat.Id = SeedGuid(seed, player + 1);
        seat.Name = "Bot " + std::to_string(player + 1);
        seat.AvatarId = player == 0 ? "AVA_Default" : "AVA_Northerners";
        for (int t = 0; t < C::DeckSizeMax; ++t)
            seat.Deck.push_back({*open[static_cast<std::size_t>(player * C::DeckSizeMax + t)], 1});
    }

    BotBattle recorded;
    // The ids are copied out before setup is moved into the battle.
    recorded.Header.PlayerId = setup.Players[0].Id;
    recorded.Header.GameId = setup.GameId;
    Battle battle(std::move(setup));
    Bot bot(random.Next());
    recorded.States.push_back({battle.BuildState(), battle.TurnHistory()});
    while (const auto choice = bot.Choose(battle)) {
        // A turn that is not applied adds no state and ends the recording.
        if (!battle.ApplyTurn(choice->TurnIndex, choice->Rotation)) break;
        recorded.States.push_back({battle.BuildState(), battle.TurnHistory()});
    }
    return recorded;
}

}  // namespace server
