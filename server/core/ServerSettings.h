#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "server/core/AddressThrottle.h"
#include "server/core/QueueLimits.h"

namespace server {

// How one server runs: where it listens, where its data lives and its timings.
struct ServerSettings {
    std::string BindAddress = "127.0.0.1";
    // 0 picks a free port.
    std::uint16_t Port = 0;
    std::filesystem::path DataDirectory;
    // Drives every random choice of the game rules; tokens and passwords stay truly random.
    std::uint64_t Seed = 0;
    // How long a poll waits for a notification before it is answered empty.
    std::chrono::milliseconds HoldTime{10'000};
    std::chrono::milliseconds TokenLifetime{std::chrono::hours(24)};
    int Threads = 4;
    // Threads that hash passwords for sign-in and registration, away from the connections.
    int HashingThreads = 2;
    // scrypt's cost N is 2 to this power; stored with every hash, so it can change later.
    int PasswordCost = 14;
    // How much one network address may register, and fail to sign in.
    AddressThrottle::Limit Registrations;
    AddressThrottle::Limit FailedSignIns;
    // How many notifications a login may leave untaken before its session is ended.
    QueueLimits Queue;
};

}  // namespace server
