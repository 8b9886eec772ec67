/*
 * Turns one token's static data, the player's owned copy of it and the shared constants into the
 * dialog's texts, icons and bar. SetParts has to hand over the widgets and icon paths first;
 * Initialize then looks up the owned copy, derives level, shards and fame, and pushes the results
 * through the small setters above it. An empty widget handle is skipped, so a layout may leave
 * parts out. Only the parts are kept, so a change in the player's data shows after the next
 * Initialize.
 */
#include "client/ui/UnitInfoContentView.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "client/data/DataBase.h"
#include "client/ui/SimpleLootDataLoader.h"
#include "client/ui/ValueNames.h"
#include "protocol/model/C.h"

namespace {

// An index past the end gives T{}, which is 0 for the numbers looked up here, so a table that is
// too short reads as zero.
template <typename T>
T At(const std::vector<T>& values, size_t index) {
    return index < values.size() ? values[index] : T{};
}

// Clamps instead of giving a default: with three status icons, level 5 shows icon 2.
template <size_t N>
const std::string& At(const std::array<std::string, N>& paths, size_t index) {
    return paths[std::min(index, N - 1)];
}

// Gives a copy of the owned token. Missing player data and a token not owned both come back empty,
// and Initialize treats both as level 0.
std::optional<UserToken> OwnedToken(const std::string& tokenId) {
    const Udb* udb = DataBase::Udb();
    if (!udb) return std::nullopt;
    for (const UserToken& owned : udb->OwnedTokens()) {
        if (owned.TokenId == tokenId) return owned;
    }
    return std::nullopt;
}

void SetPath(const engine::Handle<LootSprite>& sprite, std::string path) {
    if (sprite) sprite->SetResourcePath(std::move(path));
}

void SetKey(const engine::Handle<Localized>& label, std::string key,
            Locale::Parameters parameters = {}) {
    if (label) label->SetKey(std::move(key), std::move(parameters));
}

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void UnitInfoContentView::SetParts(Parts parts) {
    _parts = std::move(parts);
}

std::string UnitInfoContentView::AbilityIconPath(Ability ability) {
    return "art/icons/ABL_" + std::string(ValueNames::Of(ability));
}

void UnitInfoContentView::Initialize(const LdbToken& token) {
    const std::optional<UserToken> owned = OwnedToken(token.Id);
    const int32_t level = owned ? owned->Level : 0;
    if (_parts.tokenView) {
        // Levels 0 and 1 both pass 0 here; only level 2 and up pass 1.
        _parts.tokenView->SetupFromLdbToken(token, level > 1 ? 1 : 0);
        _parts.tokenView->SetOnPopup(true);
    }
    SetKey(_parts.tokenName, ResourceLoader<SimpleLootData>::NameKey(token.Id));

    const LdbConsts& consts = DataBase::Ldb().Consts;
    const auto rarity = static_cast<size_t>(token.Rarity);
    // The target is the collecting price until the token has a level, then the upgrade price. An
    // owned record still at level 0 shows its shards against the collecting price.
    int32_t threshold = At(consts.ShardsToCollectToken, rarity);
    int32_t shards = 0;
    if (owned) {
        shards = owned->Shards;
        if (level > 0) threshold = At(consts.ShardsToUpgradeToken, rarity);
    }
    SetText(_parts.shardsValue, std::to_string(shards) + "/" + std::to_string(threshold));
    if (_parts.shardsBar) {
        // A zero threshold leaves the bar empty rather than dividing by it. 5 of 20 shards fill
        // 0.25 of the width; 30 of 20 give 1.5, which is clamped to 1.
        const float filled = threshold > 0 ? static_cast<float>(shards) / threshold : 0;
        _parts.shardsBar->SetAnchorMax({std::clamp(filled, 0.0f, 1.0f), 1});
    }

    SetKey(_parts.rarity, std::string(ValueNames::Of(token.Rarity)));
    SetPath(_parts.rarityIcon, At(_parts.rarityIcons, rarity));
    SetKey(_parts.camp, std::string(ValueNames::Of(token.Camp)));
    SetPath(_parts.campIcon, At(_parts.campIcons, static_cast<size_t>(token.Camp)));

    SetKey(_parts.status, level <= 0 ? "NotOwned" : level == 1 ? "Owned" : "Upgraded");
    SetPath(_parts.statusIcon, At(_parts.statusIcons, static_cast<size_t>(std::max(level, 0))));

    const auto fameLevel = static_cast<size_t>(token.FameLevel);
    // FameSteps starts at fame level 1, so level 3 reads entry 2 and level 0 is answered without
    // the table.
    const int32_t fame = fameLevel == 0 ? 0 : At(consts.FameSteps, fameLevel - 1);
    SetText(_parts.fame, std::to_string(fame));
    // The index is clamped because at() throws past the end; a higher level takes the last name.
    const std::string fameName(C::FameNames.at(std::min(fameLevel, C::FameNames.size() - 1)));
    SetText(_parts.fameLevel, fameName);
    if (_parts.fameRequired) {
        // Without player data the fame level counts as 0, so the requirement shows for a token
        // above level 0.
        const int32_t userFameLevel = DataBase::Udb() ? DataBase::Udb()->FameLevel() : 0;
        const bool required = userFameLevel < static_cast<int32_t>(token.FameLevel);
        _parts.fameRequired->GetNode().SetActive(required);
        if (required) _parts.fameRequired->SetParameters({fameName});
    }

    // A token without an ability has nothing to tell here ("None_ability" is no key).
    const bool hasAbility = token.Ability != Ability::None;
    if (_parts.abilityPanel) _parts.abilityPanel->SetActive(hasAbility);
    SetPath(_parts.abilityIcon, hasAbility ? AbilityIconPath(token.Ability) : std::string());
    SetKey(_parts.abilityDescription,
           hasAbility ? std::string(ValueNames::Of(token.Ability)) + "_ability" : "Empty_ability");
}
