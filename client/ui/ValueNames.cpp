/*
 * Turns an enumeration value into its name by using the value as an array index, so each array
 * must list its names in the order of the enumeration's values. The views point at string literals
 * and stay valid for the whole run.
 */
#include "client/ui/ValueNames.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 4> RarityNames{"Common", "Rare", "Epic", "Legendary"};
constexpr std::array<std::string_view, 6> CampNames{"Northerners", "Forest",   "Boneyard",
                                                    "Arena",       "Tutorial", "_None"};
constexpr std::array<std::string_view, 22> AbilityNames{
    "None",         "Viking",        "Chieftain",   "Berserker", "Yeti",          "SnowWolf",
    "BattleTrance", "TacticalPlans", "Bear",        "Crab",      "Larva",         "Spider",
    "Wasp",         "DarkWolf",      "Lightning",   "Curse",     "Disembodiment", "Sacrifice",
    "Necromash",    "Skeleton",      "Necromancer", "Lich"};

template <typename Names, typename Value>
std::string_view NameIn(const Names& names, Value value) {
    // Rarity value 2 gives "Epic". A value beyond the array, or a negative one, which the cast
    // makes huge, gives an empty view.
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace

std::string_view ValueNames::Of(Rarity rarity) {
    return NameIn(RarityNames, rarity);
}

std::string_view ValueNames::Of(Camp camp) {
    return NameIn(CampNames, camp);
}

std::string_view ValueNames::Of(Ability ability) {
    return NameIn(AbilityNames, ability);
}
