#pragma once

#include <cstdint>

// A token's special ability; what each one does is up to the server. The spells are
// BattleTrance, TacticalPlans, Lightning, Curse, Disembodiment and Sacrifice.
enum class Ability : int32_t {
    None = 0,
    Viking = 1,
    Chieftain = 2,
    Berserker = 3,
    Yeti = 4,
    SnowWolf = 5,
    BattleTrance = 6,
    TacticalPlans = 7,
    Bear = 8,
    Crab = 9,
    Larva = 10,
    Spider = 11,
    Wasp = 12,
    DarkWolf = 13,
    Lightning = 14,
    Curse = 15,
    Disembodiment = 16,
    Sacrifice = 17,
    Necromash = 18,
    Skeleton = 19,
    Necromancer = 20,
    Lich = 21,
};

// Whether a token with the ability is a spell rather than a unit.
constexpr bool IsSpell(Ability ability) {
    switch (ability) {
        case Ability::BattleTrance:
        case Ability::TacticalPlans:
        case Ability::Lightning:
        case Ability::Curse:
        case Ability::Disembodiment:
        case Ability::Sacrifice:
            return true;
        default:
            return false;
    }
}
