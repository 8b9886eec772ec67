/*
 * Wraps the rules' battle so that a live action and a replayed stored one take the same path,
 * Apply. A battle that ends calls back through the setup's CompleteResults to the owner's payout,
 * while the missed turns and history are kept up to date beside it. Tutorial battles take their
 * history and the opponent's turn from TutorialScript instead.
 */
#include "server/game/battle/BattleRoom.h"

#include "server/game/battle/TutorialScript.h"

namespace server {

// Members are built in declaration order, and this relies on it: Setup and LatestHistory read
// _stored, and LatestHistory also reads _battle.
BattleRoom::BattleRoom(StoredBattle stored, boost::asio::io_context& io, PayOut payOut)
    : _stored(std::move(stored)),
      _payOut(std::move(payOut)),
      _battle(Setup()),
      _bot(_stored.Seed + 1),
      _history(LatestHistory()),
      _clock(io),
      _thinking(io) {}

BattleSetup BattleRoom::Setup() {
    BattleSetup setup = _stored.Setup();
    // The callback keeps `this`, so a room must stay at one address for as long as its battle
    // lives.
    setup.CompleteResults = [this](std::vector<GameEndedInfo>& results) {
        _payOut(_stored, results);
    };
    return setup;
}

std::vector<HistoryItem> BattleRoom::LatestHistory() const {
    return Timed() ? _battle.TurnHistory() : TutorialScript::History(_battle);
}

bool BattleRoom::Apply(const BattleAction& action) {
    const int player = action.Player;
    if (player < 0 || player > 1) return false;
    // Read before the action is applied, since a turn may pass the move to the other player. A
    // surrender does not need it.
    const bool onMove = player == _battle.CurrentPlayer();
    bool applied = false;
    switch (action.What) {
        case BattleAction::Kind::Turn:
            applied = onMove && _battle.ApplyTurn(action.TurnIndex, action.Rotation);
            if (applied) _missed[player] = 0;
            break;
        case BattleAction::Kind::Timeout:
            applied = onMove && _battle.Timeout();
            if (applied) ++_missed[player];
            break;
        case BattleAction::Kind::Surrender:
            applied = _battle.Surrender(_battle.PlayerId(player));
            break;
    }
    if (applied) _history = LatestHistory();
    return applied;
}

int BattleRoom::PlayerOf(std::string_view login) const {
    for (int player = 0; player < 2; ++player) {
        if (!_stored.Players[player].Bot && _stored.Players[player].Id == login) return player;
    }
    return -1;
}

std::vector<std::string> BattleRoom::People() const {
    std::vector<std::string> people;
    for (const StoredPlayer& player : _stored.Players) {
        if (!player.Bot) people.push_back(player.Id);
    }
    return people;
}

bool BattleRoom::BotOnMove() const {
    return !_battle.Ended() && _stored.Players[_battle.CurrentPlayer()].Bot;
}

std::optional<Bot::Choice> BattleRoom::BotTurn() {
    return Timed() ? _bot.Choose(_battle) : TutorialScript::OpponentTurn(_battle, _bot);
}

}  // namespace server
