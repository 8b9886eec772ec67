#pragma once

#include <cstdint>

// The short sounds of the game, by what they go with; the sound controller has recorded
// variants for each.
enum class SoundKey : int32_t {
    ButtonClick = 0,
    FightButtonClick = 1,
    OpponentFound = 2,
    Message = 3,
    FriendNotification = 4,
    GrabUnit = 5,
    DropUnit = 6,
    ReturnUnit = 7,
    RotateUnit = 8,
    UnitAbility = 9,
    UnitAttack = 10,
    UpgradeUnit = 11,
    BreakWall = 12,
    GotMana = 13,
    GotCrown = 14,
    GotAllCrowns = 15,
    LoseCrown = 16,
    UnitDeath = 17,
    Emoji = 18,
    Victory = 19,
    Defeat = 20,
    TurnChanged = 21,
    BuildWall = 22,
    MissTurn = 23,
    Coin = 24,
    Payment = 25,
};
