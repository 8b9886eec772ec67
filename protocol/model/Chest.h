#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/ChestType.h"
#include "protocol/model/FameLevel.h"

// A chest in one of the user's slots, as the server sends it. Its unlock time is on the
// server's clock: the times given to it are the server's (the client's DataBase::ServerNow()).
struct Chest {
    std::string Id;
    ::ChestType ChestType = ::ChestType::Wooden;
    ::FameLevel FameLevel = ::FameLevel::FameLevel1;
    bool Unlocking = false;
    int64_t UnlockTime = 0;
    bool Locked = false;

    // Unlocking and the server's present time still before UnlockTime.
    bool UnlockingChecked(int64_t serverNowUnixSeconds) const;

    // The localisation key of the chest's name; empty for an unknown type.
    std::string NameKey() const;

    // The time left until UnlockTime, all negative once it has passed, and the essence it
    // costs to open the chest now at the design database's essence per minute.
    void GetCountdownValues(int64_t serverNowUnixSeconds, float essencePerMinute, int& essence,
                            int& hours, int& minutes, int& seconds) const;

    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &Chest::Id},
                          Field{"ChestType", &Chest::ChestType},
                          Field{"FameLevel", &Chest::FameLevel},
                          Field{"Unlocking", &Chest::Unlocking},
                          Field{"UnlockTime", &Chest::UnlockTime},
                          Field{"Locked", &Chest::Locked}};
    }
};
