/*
 * Works out what to show for a chest from its type and from the server time handed in by the
 * caller; nothing here reads a clock or changes the chest.
 */
#include "protocol/model/Chest.h"

#include <cmath>

bool Chest::UnlockingChecked(int64_t serverNowUnixSeconds) const {
    return Unlocking && serverNowUnixSeconds < UnlockTime;
}

std::string Chest::NameKey() const {
    switch (ChestType) {
        case ::ChestType::Wooden:
            return "WoodenChest";
        case ::ChestType::Bronze:
        case ::ChestType::Tutorial:
            return "BronzeChest";
        case ::ChestType::Silver:
            return "SilverChest";
        case ::ChestType::Gold:
            return "GoldChest";
    }
    return "";
}

void Chest::GetCountdownValues(int64_t serverNowUnixSeconds, float essencePerMinute, int& essence,
                               int& hours, int& minutes, int& seconds) const {
    // With 3725 seconds left this gives 1 hour, 2 minutes and 5 seconds; at 0.5 essence per minute
    // the cost, about 31.04, is rounded up to 32.
    const auto left = static_cast<int32_t>(UnlockTime - serverNowUnixSeconds);
    seconds = left % 60;
    minutes = left / 60 % 60;
    hours = left / 3600;
    essence = static_cast<int>(std::ceil(static_cast<float>(left) / 60.0f * essencePerMinute));
}
