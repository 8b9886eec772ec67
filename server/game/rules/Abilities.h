#pragma once

#include "protocol/model/Ability.h"

namespace server {

// What every ability does in our battles, in one place, and which tokens a spell may be
// cast on. Each effect opens with AbilityTriggered and is told with the ordinary history
// items; it fires only when it changes something. A hit without a side (a spell, a heal)
// carries the direction None.
class Abilities {
public:
    enum class Target {
        // Not a spell: a unit, put on a free playable tile.
        Tile,
        // A living unit of the caster's.
        OwnUnit,
        // A living unit of the opponent's.
        EnemyUnit,
    };

    static constexpr Target TargetOf(Ability ability) {
        switch (ability) {
            // Units, when placed (before their attacks):
            //   Chieftain: own units on the four sides heal 1, up to their full health.
            //   Yeti: opponent units on the four sides take a hit of 1 (walls do not stop
            //     it, a kill takes no tile).
            //   Crab: its own tile is worth 1 more.
            //   DarkWolf: takes 1 mana from the opponent (ManaRemoved, then ManaAdded).
            //   Necromancer: takes the opponent's tiles on the four sides that have no
            //     living defender, as an attack would.
            //   Lich: the opponent's tiles on the four sides are worth 1 less (not below 0).
            // Units, when they attack:
            //   Viking: its hits deal 2 instead of 1.
            //   Berserker: an attack that breaks a wall carries on and hits behind it.
            //   Wasp: its attacks fly over walls, leaving them standing.
            //   SnowWolf: its arrows also take unowned free tiles.
            //   Spider: a unit it hits and that survives loses its arrow towards the spider.
            //   Necromash: every unit it kills adds 1 to its health and full health.
            // Units, when hit:
            //   Bear: takes at most 1 from any hit.
            //   Skeleton: the first hit that would kill it leaves it at 1 instead.
            //   Larva: when it dies its owner gains 2 mana.
            case Ability::None:
            case Ability::Viking:
            case Ability::Chieftain:
            case Ability::Berserker:
            case Ability::Yeti:
            case Ability::SnowWolf:
            case Ability::Bear:
            case Ability::Crab:
            case Ability::Larva:
            case Ability::Spider:
            case Ability::Wasp:
            case Ability::DarkWolf:
            case Ability::Necromash:
            case Ability::Skeleton:
            case Ability::Necromancer:
            case Ability::Lich:
                return Target::Tile;
            // The unit attacks along its arrows once more.
            case Ability::BattleTrance:
            // Walls rise on every side of the unit's tile that faces a tile and has none.
            case Ability::TacticalPlans:
            // The unit dies; its owner gains as much mana as it had health.
            case Ability::Sacrifice:
                return Target::OwnUnit;
            // A hit of 2 at any range; a kill takes no tile.
            case Ability::Lightning:
            // The unit loses all its arrows (ArrowsRemoved).
            case Ability::Curse:
            // The walls the unit raised break and it goes back to its owner's hand as it
            // was dealt (TokenRemoved); its tile stays its owner's, undefended.
            case Ability::Disembodiment:
                return Target::EnemyUnit;
        }
        return Target::Tile;
    }

    static constexpr bool IsSpell(Ability ability) { return TargetOf(ability) != Target::Tile; }
};

}  // namespace server
