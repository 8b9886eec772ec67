#pragma once

#include <array>
#include <string>

#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/TokenView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/data/LdbToken.h"

// The token information dialog's content: the token, its shards towards the next level, its
// rarity, camp, ownership and fame, and what its ability does.
class UnitInfoContentView : public engine::Component {
public:
    // Scene settings: the labels, icons and bar, and the icon resource paths by rarity, by
    // camp and by ownership level (0 not owned, 1 owned, 2 upgraded).
    struct Parts {
        engine::Handle<::TokenView> tokenView;
        engine::Handle<Localized> tokenName;
        engine::Handle<engine::RectTransform> shardsBar;
        engine::Handle<engine::Text> shardsValue;
        engine::Handle<Localized> rarity;
        engine::Handle<LootSprite> rarityIcon;
        engine::Handle<Localized> camp;
        engine::Handle<LootSprite> campIcon;
        engine::Handle<Localized> status;
        engine::Handle<LootSprite> statusIcon;
        engine::Handle<engine::Text> fame;
        engine::Handle<engine::Text> fameLevel;
        engine::Handle<Localized> fameRequired;
        engine::Handle<engine::Node> abilityPanel;
        engine::Handle<LootSprite> abilityIcon;
        engine::Handle<Localized> abilityName;
        engine::Handle<Localized> abilityDescription;
        std::array<std::string, 4> rarityIcons;
        std::array<std::string, 6> campIcons;
        std::array<std::string, 3> statusIcons;
    };
    void SetParts(Parts parts);

    void Initialize(const LdbToken& token);
    ::TokenView* TokenView() const { return _parts.tokenView.Get(); }

    // The picture of a token's ability.
    static std::string AbilityIconPath(Ability ability);

private:
    Parts _parts;
};
