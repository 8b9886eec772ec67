#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class BannerAnimation;
class LootSprite;
class Localized;

// One player's panel of the battle HUD: avatar, name, score and mana counters, the crowns
// indicator and the banner that slides out while the player is on turn.
class PlayerUI final : public engine::Component {
public:
    static constexpr float CrownIndicatorScale = 1.3f;
    static constexpr float CrownIndicatorDuration = 0.6f;

    const std::string& PlayerId() const { return _playerId; }
    // Also shows the name and avatar of that player of the current state, when there is one.
    void SetPlayerId(std::string playerId);
    void DisablePlayerNameLocalization();
    void UpdateScoreUI(int score);
    void UpdateManaCountUI(int value);
    // The score counter's world position, a little to the left.
    engine::Vector2 ScorePosition() const;
    // The mana counter's anchored position on the HUD's front canvas.
    engine::Vector2 ManaPosition() const;
    engine::Routine ScaleScoreCounter();
    void SetCrownsIndicatorVisibility(bool value, bool animateTileCrowns);
    void SetPlayerMoving(bool value);
    engine::Image* CrownIndicatorImage();

    bool CrownsIndicatorShown() const;
    const std::string& ShownName() const;
    const std::string& ScoreText() const;
    const std::string& ManaText() const;

    // Scene settings.
    struct Parts {
        engine::Text* playerName = nullptr;
        std::vector<LootSprite*> avatars;
        engine::Text* scoreText = nullptr;
        engine::RectTransform* scoreRectTransform = nullptr;
        engine::Text* manaValue = nullptr;
        engine::RectTransform* manaTransform = nullptr;
        engine::RectTransform* crownsIndicator = nullptr;
        BannerAnimation* bannerAnimation = nullptr;
        engine::Image* tokensBanner = nullptr;
        std::shared_ptr<const engine::Material> activeBannerMaterial;
    };
    void SetParts(const Parts& parts);

private:
    engine::Routine ShowCrownsIndicator(bool animateTileCrowns);
    engine::Routine HideCrownsIndicator();
    // Over the indicator's time, its scale goes to `factor` times itself while it fades in or out.
    engine::Routine ScaleCrownsIndicator(float factor, bool appear);

    std::string _playerId;
    engine::Handle<engine::Text> _playerName;
    std::vector<engine::Handle<LootSprite>> _avatars;
    engine::Handle<engine::Text> _scoreText;
    engine::Handle<engine::RectTransform> _scoreRectTransform;
    engine::Handle<engine::Text> _manaValue;
    engine::Handle<engine::RectTransform> _manaTransform;
    engine::Handle<engine::RectTransform> _crownsIndicator;
    engine::Handle<engine::Image> _crownIndicatorImage;
    engine::Handle<BannerAnimation> _bannerAnimation;
    engine::Handle<engine::Image> _tokensBanner;
    std::shared_ptr<const engine::Material> _activeBannerMaterial;
    std::shared_ptr<const engine::Material> _defaultBannerMaterial;
    bool _crownsShown = false;
};
