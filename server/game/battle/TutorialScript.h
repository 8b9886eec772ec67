#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/model/HistoryItem.h"
#include "server/game/battle/StoredBattle.h"
#include "server/game/rules/Bot.h"

namespace server {

class Battle;
class DesignDatabase;

// The battle tutorial a new user plays first. On the board "Tutorial" a scripted opponent
// sets up four lessons for the player, who moves first, in the states with CurrentTurn 0, 2,
// 4 and 6: put a unit down; turn the next unit until its arrow points east and take the
// opponent's tile there; turn the third until its arrows point south and west and take two
// tiles at once; cast a spell. Each lesson state's history ends with a
// TutorialShowUnitDragging of the move. The welcome opens the battle, the score is explained
// before the second lesson and the end just before GameEnded. A player who leaves the
// script meets the bot.
class TutorialScript {
public:
    static constexpr std::string_view MapName = "Tutorial";

    // The tutorial battle of `player` (the setup's first), who is dealt the lessons' tokens
    // whatever deck they have. Its seed is the first from `seed` on that lets the player
    // move first.
    static StoredBattle Make(std::string gameId, StoredPlayer player, std::uint64_t seed,
                             const DesignDatabase& design);
    // The opponent's turn: the scripted one while it can be played, else the bot's choice.
    static std::optional<Bot::Choice> OpponentTurn(const Battle& battle, Bot& bot);
    // The battle's latest history with the lesson items put in.
    static std::vector<HistoryItem> History(const Battle& battle);
};

}  // namespace server
