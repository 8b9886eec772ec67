/*
 * Plays an optional sound and one pass of the sprite animation at each enable, then pools the node
 * when the animation stops.
 */
#include "client/battle/view/GameEffect.h"

#include "brask/pooling/Pool.h"
#include "client/sound/SoundController.h"
#include "engine/core/Node.h"

// Dereferences the sprite unchecked, so one must have been set or found in Awake.
brask::AnimatedSprite::WaitInstruction GameEffect::Wait() const {
    return brask::AnimatedSprite::WaitInstruction(*_animatedSprite);
}

void GameEffect::Awake() {
    // A sprite set beforehand takes precedence over the node's own.
    if (!_animatedSprite) _animatedSprite = GetComponent<brask::AnimatedSprite>();
    _useAnimatedSprite = static_cast<bool>(_animatedSprite);
}

void GameEffect::OnEnable() {
    if (_clip) SoundController::Instance().Play(*_clip, 0);
    if (!_useAnimatedSprite || !_animatedSprite) return;
    _animatedSprite->Rewind();
    _animatedSprite->Play(brask::AnimatedSprite::PlayMode::Once);
}

void GameEffect::Update() {
    // Without a sprite the effect never pools itself.
    if (_useAnimatedSprite && _animatedSprite && !_animatedSprite->IsPlaying())
        brask::Pool::Destroy(GetNode());
}
