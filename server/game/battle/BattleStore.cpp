/*
 * Keeps battles in two SQL tables so that they can be replayed after a restart. A battle's setup
 * is written once as JSON and not updated here; what happens afterwards is added as numbered
 * action rows. Reading goes the other way: the queries pick battles not marked as ended, and a
 * shared helper parses the setup and collects the actions in order. Ending a battle only sets a
 * flag, so its rows stay.
 */
#include "server/game/battle/BattleStore.h"

#include <string>

#include "engine/platform/Log.h"
#include "protocol/json/JsonCodec.h"
#include "server/core/Database.h"
#include "server/core/Statement.h"
#include "server/core/Transaction.h"

template class Json<server::StoredBattle>;

namespace server {

BattleStore::BattleStore(Database& db) : _db(db) {
    Transaction transaction(_db);
    // New battles count as running through the default of ended, which the insert leaves out. The
    // paired key allows each action number once per battle.
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS battles ("
        " game_id TEXT PRIMARY KEY,"
        " setup TEXT NOT NULL,"
        " ended INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS battle_actions ("
        " game_id TEXT NOT NULL,"
        " number INTEGER NOT NULL,"
        " kind INTEGER NOT NULL,"
        " player INTEGER NOT NULL,"
        " turn_index INTEGER NOT NULL,"
        " rotation INTEGER NOT NULL,"
        " PRIMARY KEY (game_id, number));");
    transaction.Commit();
}

void BattleStore::Add(const StoredBattle& battle) {
    Statement insert(_db, "INSERT INTO battles (game_id, setup) VALUES (?, ?)");
    insert.Bind(1, battle.GameId).Bind(2, Json<StoredBattle>::Write(battle));
    insert.Step();
}

void BattleStore::Append(std::string_view gameId, std::int32_t number, const BattleAction& action) {
    Statement insert(_db,
                     "INSERT INTO battle_actions (game_id, number, kind, player, turn_index,"
                     " rotation) VALUES (?, ?, ?, ?, ?, ?)");
    insert.Bind(1, gameId)
        .Bind(2, number)
        .Bind(3, static_cast<std::int64_t>(action.What))
        .Bind(4, action.Player)
        .Bind(5, action.TurnIndex)
        .Bind(6, action.Rotation);
    insert.Step();
}

void BattleStore::End(std::string_view gameId) {
    Statement update(_db, "UPDATE battles SET ended = 1 WHERE game_id = ?");
    update.Bind(1, gameId);
    update.Step();
}

std::vector<BattleStore::Saved> BattleStore::Running() {
    std::vector<Saved> running;
    // The text key does not replace rowid, so battles come back in the order they were added.
    Statement battles(_db, "SELECT game_id, setup FROM battles WHERE ended = 0 ORDER BY rowid");
    while (battles.Step()) {
        if (auto saved = Read(battles.Text(0), battles.Text(1)))
            running.push_back(std::move(*saved));
    }
    return running;
}

// Empty for an unknown id, an ended battle and an unreadable setup alike.
std::optional<BattleStore::Saved> BattleStore::FindRunning(std::string_view gameId) {
    Statement battle(_db, "SELECT game_id, setup FROM battles WHERE ended = 0 AND game_id = ?");
    battle.Bind(1, gameId);
    if (!battle.Step()) return std::nullopt;
    return Read(battle.Text(0), battle.Text(1));
}

std::optional<BattleStore::Saved> BattleStore::Read(const std::string& gameId,
                                                    const std::string& setup) {
    Saved saved;
    const JsonStatus read = Json<StoredBattle>::Read(setup, saved.Battle);
    if (!read.Ok()) {
        engine::Log::Error("battle " + gameId + " left out: " + read.Error());
        return std::nullopt;
    }
    Statement actions(_db,
                      "SELECT number, kind, player, turn_index, rotation FROM battle_actions"
                      " WHERE game_id = ? ORDER BY number");
    actions.Bind(1, saved.Battle.GameId);
    while (actions.Step()) {
        // Numbers stays parallel to Actions and exposes gaps: rows 0, 1 and 3 give three actions,
        // with number 3 at index 2.
        saved.Numbers.push_back(static_cast<std::int32_t>(actions.Integer(0)));
        saved.Actions.push_back({static_cast<BattleAction::Kind>(actions.Integer(1)),
                                 static_cast<std::int32_t>(actions.Integer(2)),
                                 static_cast<std::int32_t>(actions.Integer(3)),
                                 static_cast<std::int32_t>(actions.Integer(4))});
    }
    return saved;
}

}  // namespace server
