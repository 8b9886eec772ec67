#pragma once

#include "engine/core/Component.h"

// Restarts its object's keyframe animation each time the object is shown; once the animation
// has ended, Finish gives the object back to the pool.
class DestroyOnAnimComplete final : public engine::Component {
public:
    void Finish();

protected:
    void OnEnable() override;
    void Update() override;
};
