#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"

namespace engine {

class Camera;
class DrawList;

// A component that draws. Every frame, while it is active and enabled, the renderer asks it
// to put its geometry into the draw list of each camera that renders, and then, after all
// cameras, into the list of the screen overlay.
class Drawable : public Component {
public:
    ~Drawable() override;

    // Every drawable that exists, in the order they were made.
    static const std::vector<Drawable*>& All() { return Instances(); }

    virtual void Submit(DrawList& list, const Camera& camera) = 0;
    // Drawing over everything the cameras show: screen points (pixels from the bottom left,
    // y up) map to the list's pixels through `screenToTarget`.
    virtual void SubmitOverlay(DrawList& /*list*/, const Affine2D& /*screenToTarget*/) {}

protected:
    Drawable();

private:
    static std::vector<Drawable*>& Instances();
};

}  // namespace engine
