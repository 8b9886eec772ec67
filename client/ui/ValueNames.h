#pragma once

#include <string_view>

#include "protocol/model/Ability.h"
#include "protocol/model/Camp.h"
#include "protocol/model/Rarity.h"

// The names of the game's enumeration values as the localisation keys spell them: "Epic",
// "Forest", "SnowWolf" (so "SnowWolf_name" and "SnowWolf_ability" are keys).
class ValueNames {
public:
    static std::string_view Of(Rarity rarity);
    static std::string_view Of(Camp camp);
    static std::string_view Of(Ability ability);
};
