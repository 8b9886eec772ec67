#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "protocol/data/UserToken.h"
#include "protocol/model/ChestType.h"

namespace server {

// How the lobby runs: the clock it reads, the seed of its random choices and the key of the
// test store whose receipts it accepts for real-money products.
struct LobbySettings {
    // Unix seconds; tests put a clock of their own here.
    std::function<std::int64_t()> Now = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    std::uint64_t Seed = 0;
    // Shared with the client's test store, which signs its receipts with it (StoreReceipt).
    std::string ReceiptKey = "vestrik-test-store";
    // Chests a new user finds in the first slots, locked.
    std::vector<ChestType> StartingChests;
    // Tokens a new user has besides (or instead of, by id) the usual ones.
    std::vector<UserToken> StartingTokens;
};

}  // namespace server
