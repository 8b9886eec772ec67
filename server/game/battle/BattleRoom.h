#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/model/GameEndedInfo.h"
#include "protocol/model/HistoryItem.h"
#include "server/game/battle/BattleAction.h"
#include "server/game/battle/StoredBattle.h"
#include "server/game/rules/Battle.h"
#include "server/game/rules/Bot.h"

namespace server {

// One running battle: the rules' battle and who plays it, the history its last state was
// sent with, each player's run of missed turns, and the two timers that move it on without
// a request: the turn clock and the bot's thinking.
class BattleRoom {
public:
    // Fills in what the players get from a battle that has just ended.
    using PayOut = std::function<void(const StoredBattle&, std::vector<GameEndedInfo>&)>;

    BattleRoom(StoredBattle stored, boost::asio::io_context& io, PayOut payOut);

    const std::string& GameId() const { return _stored.GameId; }
    const Battle& Rules() const { return _battle; }
    const std::vector<HistoryItem>& History() const { return _history; }
    // False, with nothing changed, when the battle does not allow the action.
    bool Apply(const BattleAction& action);

    // The player's index, or -1 for a login that does not play here.
    int PlayerOf(std::string_view login) const;
    // The logins of the people who play, not the bot.
    std::vector<std::string> People() const;
    bool BotOnMove() const;
    // The tutorial has no turn clock.
    bool Timed() const { return _stored.Type != GameType::Tutorial; }
    // The turn of the bot, or of the tutorial's opponent, on move.
    std::optional<Bot::Choice> BotTurn();
    std::int32_t MissedTurns(int player) const { return _missed[player]; }

    boost::asio::steady_timer& Clock() { return _clock; }
    boost::asio::steady_timer& Thinking() { return _thinking; }
    // Timers set for a new state carry a new ticket, so that an older wait which has already
    // fired can tell that it is stale.
    std::uint64_t NewTicket() { return ++_ticket; }
    std::uint64_t Ticket() const { return _ticket; }
    // What the turn clock last told the players.
    std::int32_t SecondsLeft() const { return _secondsLeft; }
    void SetSecondsLeft(std::int32_t seconds) { _secondsLeft = seconds; }

private:
    BattleSetup Setup();
    std::vector<HistoryItem> LatestHistory() const;

    StoredBattle _stored;
    PayOut _payOut;
    Battle _battle;
    Bot _bot;
    std::vector<HistoryItem> _history;
    std::array<std::int32_t, 2> _missed{};
    boost::asio::steady_timer _clock;
    boost::asio::steady_timer _thinking;
    std::uint64_t _ticket = 0;
    std::int32_t _secondsLeft = 0;
};

}  // namespace server
