#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

// Keeps one sprite renderer drawing at a fixed distance in sorting order from another.
class SortingOrderFollower : public engine::Component {
public:
    int Delta() const { return _delta; }
    void SetDelta(int delta) { _delta = delta; }
    engine::SpriteRenderer* Source() const { return _source.Get(); }
    void SetSource(engine::SpriteRenderer* source) { _source = source; }
    void SetTarget(engine::SpriteRenderer* target) { _target = target; }

protected:
    void Update() override;

private:
    engine::Handle<engine::SpriteRenderer> _source;
    engine::Handle<engine::SpriteRenderer> _target;
    int _delta = 0;
};
