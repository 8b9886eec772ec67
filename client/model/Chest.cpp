/*
 * Works out a chest's state and remaining time from the device clock plus the server correction.
 * The overloads without a time read the clock and pass it on, so the calculation itself can be run
 * for a chosen moment.
 */
#include "client/model/Chest.h"

#include <chrono>
#include <cmath>

#include "client/data/DataBase.h"

namespace {

int64_t LocalUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool Chest::UnlockingChecked() const {
    return UnlockingChecked(LocalUnixSeconds());
}

bool Chest::UnlockingChecked(int64_t nowUnixSeconds) const {
    // The comparison is strict: at UnlockTime itself the chest no longer counts as unlocking.
    return Unlocking && nowUnixSeconds + DataBase::TimeCorrection() < UnlockTime;
}

std::string Chest::NameKey() const {
    switch (ChestType) {
        case ::ChestType::Wooden:
            return "WoodenChest";
        case ::ChestType::Bronze:
        // The tutorial chest shares the bronze chest's name.
        case ::ChestType::Tutorial:
            return "BronzeChest";
        case ::ChestType::Silver:
            return "SilverChest";
        case ::ChestType::Gold:
            return "GoldChest";
    }
    return "";
}

void Chest::GetCountdownValues(int& essence, int& hours, int& minutes, int& seconds) const {
    GetCountdownValues(LocalUnixSeconds(), essence, hours, minutes, seconds);
}

void Chest::GetCountdownValues(int64_t nowUnixSeconds, int& essence, int& hours, int& minutes,
                               int& seconds) const {
    const auto left =
        static_cast<int32_t>(UnlockTime - (nowUnixSeconds + DataBase::TimeCorrection()));
    // With 3725 seconds left this gives 5 seconds, 2 minutes and 1 hour.
    seconds = left % 60;
    minutes = left / 60 % 60;
    hours = left / 3600;
    // The price follows the minutes left, fractions included, and is rounded up to whole essence.
    essence = static_cast<int>(
        std::ceil(static_cast<float>(left) / 60.0f * DataBase::Ldb().Consts.ChestUnlockEssencePerMinute));
}
