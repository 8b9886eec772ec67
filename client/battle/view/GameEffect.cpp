#include "client/battle/view/GameEffect.h"

brask::AnimatedSprite::WaitInstruction GameEffect::Wait() const {
    return brask::AnimatedSprite::WaitInstruction(*_animatedSprite);
}
void GameEffect::Awake() {
    _useAnimatedSprite = static_cast<bool>(_animatedSprite);
}
void GameEffect::OnEnable() {}
void GameEffect::Update() {}
