#include "client/lobby/ui/ShardView.h"

#include <array>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/sound/SoundController.h"
#include "engine/core/Node.h"
#include "engine/core/math/Vector3.h"

namespace {

constexpr engine::Vector3 Edgewise{0.05f, 1.25f, 1};
// The burst behind the turned card, by rarity.
constexpr std::array<const char*, 4> Bursts{
    "art/chests/ShardEffect_Common_burst", "art/chests/ShardEffect_Rare_burst",
    "art/chests/ShardEffect_Epic_burst", "art/chests/ShardEffect_Legendary_burst"};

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
    const size_t index = rarity < EffectNames.size() ? rarity : 0;
    _animName = EffectNames[index];
    if (_parts.effect) _parts.effect->SetResourcePath(Bursts[index]);
}

void ShardView::OnClick() {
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
    if (_parts.cover) _parts.cover->SetActive(false);
    if (_parts.deckTokenView) {
        _parts.deckTokenView->GetNode().SetActive(true);
        if (auto* token = _parts.deckTokenView->TokenView()) token->SetOnPopup(true);
    }
    if (_parts.effect) _parts.effect->GetNode().SetActive(true);
    co_await brask::Tweener(FlipSeconds, [&transform](float p) {
        transform.SetLocalScale(engine::Vector3::Lerp(Edgewise, engine::Vector3::One(), p));
    });
}
