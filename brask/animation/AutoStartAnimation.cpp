/*
 * Looks up the animation and audio source once in Awake and restarts them on every OnEnable, so a
 * reused node does not resume where it stopped. Either component may be absent.
 */
#include "brask/animation/AutoStartAnimation.h"

#include "brask/pooling/Pool.h"
#include "engine/core/Node.h"

namespace brask {

void AutoStartAnimation::Awake() {
    _animation = GetComponent<engine::Animation>();
    _audio = GetComponent<engine::AudioSource>();
}

void AutoStartAnimation::OnEnable() {
    if (_animation) {
        _animation->Rewind();
        _animation->Play();
    }
    if (_audio) {
        _audio->SetTime(0);
        _audio->Play();
    }
}

void AutoStartAnimation::Update() {
    if (HideAutomatically && _animation && !_animation->IsPlaying()) Pool::Destroy(GetNode());
}

}  // namespace brask
