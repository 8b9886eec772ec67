#pragma once

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace brask {

// Plays its node's keyframe animation and sound from the start each time the
// node is shown, for pooled effects; with HideAutomatically it gives the node
// back to the pool once the animation has ended.
class AutoStartAnimation : public engine::Component {
public:
    bool HideAutomatically = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Handle<engine::Animation> _animation;
    engine::Handle<engine::AudioSource> _audio;
};

}  // namespace brask
