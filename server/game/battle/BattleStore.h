#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/game/battle/BattleAction.h"
#include "server/game/battle/StoredBattle.h"

namespace server {

class Database;

// The battles' tables: each battle's setup, whether it has ended, and the actions it went
// through in order. Use it inside a Transaction.
class BattleStore {
public:
    struct Saved {
        StoredBattle Battle;
        std::vector<BattleAction> Actions;
        // Each action's number as stored: 0, 1, 2... in a whole battle.
        std::vector<std::int32_t> Numbers;
    };

    // Creates the tables when they are missing.
    explicit BattleStore(Database& db);

    void Add(const StoredBattle& battle);
    // `number` counts the battle's actions from 0.
    void Append(std::string_view gameId, std::int32_t number, const BattleAction& action);
    void End(std::string_view gameId);
    // Every battle that has not ended, with its actions; an unreadable one is logged and
    // left out.
    std::vector<Saved> Running();
    // The battle when it is stored and has not ended.
    std::optional<Saved> FindRunning(std::string_view gameId);

private:
    std::optional<Saved> Read(const std::string& gameId, const std::string& setup);

    Database& _db;
};

}  // namespace server
