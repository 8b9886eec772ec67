/*
 * Turns a reward card over by squeezing it to a sliver, swapping what is shown and widening it
 * again. Initialize fills in the card, hides it and works out the effect's names, so it has to run
 * before the first tap. A tap goes through OnClick, which starts Flip and raises Opened; Flip then
 * uses the names Initialize stored.
 */
#include "client/lobby/ui/ShardView.h"

#include <array>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/sound/SoundController.h"
#include "engine/core/Node.h"
#include "engine/core/math/Vector3.h"

namespace {

constexpr engine::Vector3 Edgewise{0.05f, 1.25f, 1};
// The burst behind the turned card, by rarity: "art/chests/ShardEffect_{rarity}" with its
// parts and its one clip.
constexpr std::array<const char*, 4> Effects{"Common", "Rare", "Epic", "Legendary"};

}  // namespace

void ShardView::Awake() {
    if (_parts.button) _click = _parts.button->OnClick.Subscribe([this] { OnClick(); });
}

void ShardView::Initialize(const LdbToken& token, bool convertToCoins, int coins) {
    if (_parts.deckTokenView) {
        _parts.deckTokenView->InitializeAsShard(token, convertToCoins, coins);
        _parts.deckTokenView->GetNode().SetActive(false);
    }
    if (_parts.effect) _parts.effect->GetNode().SetActive(false);
    const auto rarity = static_cast<size_t>(token.Rarity);
    // A rarity outside the table falls back to entry 0; a negative one turns huge in the cast and
    // lands there too. Index 2 gives epicEffect and art/chests/ShardEffect_Epic.
    const size_t index = rarity < EffectNames.size() ? rarity : 0;
    _animName = EffectNames[index];
    _effectArt = std::string("art/chests/ShardEffect_") + Effects[index];
}

void ShardView::OnClick() {
    // Nothing here clears the flag, so one view opens once and later taps do nothing.
    if (_flipped) return;
    _flipped = true;
    StartRoutine(Flip());
    Opened.Invoke();
    SoundController::Instance().Play(SoundKey::RotateUnit, 0);
}

engine::Routine ShardView::Flip() {
    engine::Transform& transform = GetNode().GetTransform();
    co_await brask::Tweener(FlipSeconds, [&transform](float p) {
        transform.SetLocalScale(engine::Vector3::Lerp(engine::Vector3::One(), Edgewise, p));
    });
    // At this point the card is at 0.05 of its width, so the swap of cover and token hardly shows.
    if (_parts.cover) _parts.cover->SetActive(false);
    if (_parts.deckTokenView) {
        _parts.deckTokenView->GetNode().SetActive(true);
        if (auto* token = _parts.deckTokenView->TokenView()) token->SetOnPopup(true);
    }
    if (_parts.effect) {
        // Loaded only now: a hidden node runs no routine.
        _parts.effect->GetNode().SetActive(true);
        _parts.effect->Load(_effectArt + "_", {"burst", "sparks"},
                            {{_effectArt + ".anim.json", _animName}});
        _parts.effect->Play(_animName);
    }
    co_await brask::Tweener(FlipSeconds, [&transform](float p) {
        transform.SetLocalScale(engine::Vector3::Lerp(Edgewise, engine::Vector3::One(), p));
    });
}
