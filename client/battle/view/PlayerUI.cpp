/*
 * Fills and animates the widgets of one player's panel through handles that may be empty, so a
 * missing widget is skipped or answered with an empty value. SetParts comes first: it stores the
 * widgets, remembers the banner's resting material and hides the crowns indicator. Score, mana and
 * name live only in the text widgets, which the getters read back. The animations are coroutines
 * that hold their own copies of the handles and test them again before touching a widget after a
 * wait.
 */
#include "client/battle/view/PlayerUI.h"

#include <string>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/BannerAnimation.h"
#include "client/battle/view/Crown.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/scenes/CameraExtension.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"

void PlayerUI::SetParts(const Parts& parts) {
    _playerName = parts.playerName;
    for (LootSprite* avatar : parts.avatars)
        _avatars.emplace_back(avatar);
    _scoreText = parts.scoreText;
    _scoreRectTransform = parts.scoreRectTransform;
    _manaValue = parts.manaValue;
    _manaTransform = parts.manaTransform;
    _crownsIndicator = parts.crownsIndicator;
    _bannerAnimation = parts.bannerAnimation;
    _tokensBanner = parts.tokensBanner;
    _activeBannerMaterial = parts.activeBannerMaterial;
    // SetPlayerMoving(false) puts this material back, so SetParts must run while the banner still
    // wears its resting look.
    if (parts.tokensBanner) _defaultBannerMaterial = parts.tokensBanner->Material();
    // Agrees with _crownsShown, which starts false; otherwise the first request to hide a visible
    // indicator would be dropped as no change.
    if (parts.crownsIndicator) parts.crownsIndicator->GetNode().SetActive(false);
}

// The id is stored even without a running game or a matching player; the name and avatars then
// keep what they showed before.
void PlayerUI::SetPlayerId(std::string playerId) {
    _playerId = std::move(playerId);
    Game* game = Game::Instance();
    if (!game) return;
    for (const PlayerState& player : game->CurrentState().PlayerState.Players) {
        if (player.Id != _playerId) continue;
        if (_playerName) {
            // With an enabled Localized the name is passed on as its key; with none, or a disabled
            // one, it is written as plain text. DisablePlayerNameLocalization therefore has to be
            // called before this method to affect the name set here.
            if (auto* label = _playerName->GetComponent<Localized>(); label && label->Enabled())
                label->SetKey(player.Name);
            else
                _playerName->SetText(player.Name);
        }
        for (const auto& avatar : _avatars)
            if (avatar) avatar->SetResourcePath(player.AvatarId);
        return;
    }
}

void PlayerUI::DisablePlayerNameLocalization() {
    if (!_playerName) return;
    if (auto* label = _playerName->GetComponent<Localized>()) label->SetEnabled(false);
}

void PlayerUI::UpdateScoreUI(int score) {
    if (_scoreText) _scoreText->SetText(std::to_string(score));
}

void PlayerUI::UpdateManaCountUI(int value) {
    if (_manaValue) _manaValue->SetText(std::to_string(value));
}

const std::string& PlayerUI::ShownName() const {
    // The getter returns a reference, so the empty fallback must be static to outlive the call.
    static const std::string none;
    return _playerName ? _playerName->GetText() : none;
}

const std::string& PlayerUI::ScoreText() const {
    static const std::string none;
    return _scoreText ? _scoreText->GetText() : none;
}

const std::string& PlayerUI::ManaText() const {
    static const std::string none;
    return _manaValue ? _manaValue->GetText() : none;
}

// Drops the depth and moves 0.45 world units left: a counter at (3, 2, 5) gives (2.55, 2).
engine::Vector2 PlayerUI::ScorePosition() const {
    if (!_scoreRectTransform) return {};
    const engine::Vector3 p = _scoreRectTransform->GetTransform().Position();
    return {p.x - 0.45f, p.y};
}

engine::Vector2 PlayerUI::ManaPosition() const {
    Game* game = Game::Instance();
    // Any link from the game to the canvas rectangle may be null. Each lookup passes the null on,
    // so the single test below covers the whole chain.
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    engine::Canvas* front = hud ? hud->FrontCanvas() : nullptr;
    engine::Camera* camera = game ? game->Camera() : nullptr;
    auto* canvasRect = front ? front->GetComponent<engine::RectTransform>() : nullptr;
    if (!_manaTransform || !camera || !canvasRect) return {};
    return CameraExtension::WorldToAnchoredPosition(
        *camera, _manaTransform->GetTransform().Position(), *canvasRect);
}

engine::Routine PlayerUI::ScaleScoreCounter() {
    if (!_scoreRectTransform || !_scoreText) co_return;
    engine::Handle<engine::RectTransform> counter = _scoreRectTransform;
    engine::Handle<engine::Text> text = _scoreText;
    engine::Transform& transform = counter->GetTransform();
    // The start values are read once and each step is computed from them, so rounding does not
    // pile up and the exact originals can be put back. At t = 1 the counter is 0.1 units lower and
    // 1.5 times as large.
    const engine::Vector3 p = transform.Position();
    const engine::Vector3 s = transform.LocalScale();
    const std::string plain = text->GetText();
    text->SetText("<b>" + plain + "</b>");
    co_await brask::Tweener(
        0.2f,
        [counter, p, s](float t) {
            if (!counter) return;
            counter->GetTransform().SetPosition(p - engine::Vector3(0, 0.1f * t, 0));
            counter->GetTransform().SetLocalScale(s * (1 + 0.5f * t));
        },
        brask::Easing::CubicEaseIn);
    // The widgets may have been destroyed during the wait, so the handles are tested again and the
    // transform is fetched anew. The reset then happens in one step, without a second animation.
    if (!counter || !text) co_return;
    text->SetText(plain);
    counter->GetTransform().SetPosition(p);
    counter->GetTransform().SetLocalScale(s);
}

engine::Image* PlayerUI::CrownIndicatorImage() {
    // Looked up on first use and kept; while no image has been found, the next call tries again.
    if (!_crownIndicatorImage && _crownsIndicator)
        _crownIndicatorImage = _crownsIndicator->GetComponent<engine::Image>();
    return _crownIndicatorImage.Get();
}

bool PlayerUI::CrownsIndicatorShown() const {
    return _crownsShown;
}

void PlayerUI::SetCrownsIndicatorVisibility(bool value, bool animateTileCrowns) {
    // A repeated request is ignored, because each run multiplies the indicator's current scale and
    // a second show would enlarge it again.
    if (value == _crownsShown || !_crownsIndicator) return;
    // Set before the routine starts, so CrownsIndicatorShown reports the requested state and not
    // whether the animation has finished.
    _crownsShown = value;
    StartRoutine(value ? ShowCrownsIndicator(animateTileCrowns) : HideCrownsIndicator());
}

engine::Routine PlayerUI::ShowCrownsIndicator(bool animateTileCrowns) {
    engine::Handle<engine::RectTransform> indicator = _crownsIndicator;
    indicator->GetNode().SetActive(true);
    if (animateTileCrowns) {
        const auto corners = indicator->GetWorldCorners();
        // Corners 0 and 2 are taken as opposite ones, so their mean is the middle: (1, 1) and (3,
        // 2) give (2, 1.5).
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        if (Game* game = Game::Instance()) {
            for (const auto& tile : game->Runtime().TileInstances) {
                Crown* crown = tile ? tile->CrownComponent() : nullptr;
                // Crowns that are not visible in the scene stay where they are. The moves are not
                // awaited, so the indicator starts to grow without waiting for them to arrive.
                if (crown && crown->GetNode().ActiveInHierarchy())
                    crown->MoveCrownToPlayerUI(centre);
            }
        }
    }
    co_await ScaleCrownsIndicator(CrownIndicatorScale, true);
}

engine::Routine PlayerUI::HideCrownsIndicator() {
    engine::Handle<engine::RectTransform> indicator = _crownsIndicator;
    // The reciprocal undoes the growth of ShowCrownsIndicator: a scale of 1 goes to 1.3 when shown
    // and back to 1 when hidden.
    co_await ScaleCrownsIndicator(1 / CrownIndicatorScale, false);
    // Switched off only after the fade, since an inactive node would not show it.
    if (indicator) indicator->GetNode().SetActive(false);
}

engine::Routine PlayerUI::ScaleCrownsIndicator(float factor, bool appear) {
    engine::Handle<engine::RectTransform> indicator = _crownsIndicator;
    engine::Handle<engine::Image> image = CrownIndicatorImage();
    const engine::Vector3 s =
        indicator ? indicator->GetTransform().LocalScale() : engine::Vector3();
    co_await brask::Tweener(
        CrownIndicatorDuration,
        [indicator, image, s, factor, appear](float t) {
            // The factor is blended from 1, measured from the scale at the start: with a factor of
            // 1.3, t = 0.5 gives 1.15 times that scale.
            if (indicator) indicator->GetTransform().SetLocalScale(s * (1 + (factor - 1) * t));
            if (image) {
                // The colour is read afresh at each step and only its alpha replaced, so a tint
                // set meanwhile is kept.
                engine::Color c = image->Color();
                c.a = appear ? t : 1 - t;
                image->SetColor(c);
            }
        },
        appear ? brask::Easing::CubicEaseOut : brask::Easing::CubicEaseIn);
}

void PlayerUI::SetPlayerMoving(bool value) {
    if (_bannerAnimation) {
        if (value)
            _bannerAnimation->Show();
        else
            _bannerAnimation->Hide();
    }
    if (_tokensBanner)
        _tokensBanner->SetMaterial(value ? _activeBannerMaterial : _defaultBannerMaterial);
}
