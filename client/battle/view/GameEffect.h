#pragma once

#include <optional>

#include "brask/animation/AnimatedSprite.h"
#include "client/assets/SoundKey.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// A short effect taken from the pool: it plays its sound and its animation once each time
// it is shown, and goes back to the pool when the animation is over.
class GameEffect final : public engine::Component {
public:
    // Scene settings: the sound, and the animation (by default the one on this object).
    void SetClip(std::optional<SoundKey> clip) { _clip = clip; }
    void SetAnimatedSprite(brask::AnimatedSprite* sprite) { _animatedSprite = sprite; }

    // Completes when the effect's animation has finished.
    brask::AnimatedSprite::WaitInstruction Wait() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::optional<SoundKey> _clip;
    engine::Handle<brask::AnimatedSprite> _animatedSprite;
    bool _useAnimatedSprite = false;
};
