/*
 * Ties a pooled node's lifetime to the Animation on the same node, looked up again at each enable
 * and each update.
 */
#include "client/battle/view/DestroyOnAnimComplete.h"

#include "brask/pooling/Pool.h"
#include "engine/animation/Animation.h"
#include "engine/core/Node.h"

void DestroyOnAnimComplete::Finish() {
    brask::Pool::Destroy(GetNode());
}

void DestroyOnAnimComplete::OnEnable() {
    if (auto* animation = GetComponent<engine::Animation>()) {
        animation->Rewind();
        animation->Play();
    }
}

void DestroyOnAnimComplete::Update() {
    const auto* animation = GetComponent<engine::Animation>();
    // A node with no Animation counts as finished and goes back on its first update.
    if (!animation || !animation->IsPlaying()) Finish();
}
