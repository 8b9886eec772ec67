#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Rect.h"

namespace engine {

// An orthographic view of the world, looking along +z from its node: it shows
// OrthographicSize world units from its centre to the top of its viewport, fills the viewport
// with its background colour (unless it keeps what cameras before it drew) and draws after
// the cameras of lower depth. Screen points are pixels from the bottom left of the screen, y
// up; viewport points run from 0 to 1 across the camera's viewport; the z of both is the
// distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The first active, enabled camera tagged MainCameraTag; null when there is none.
    static Camera* Main();
    // Every camera that exists, in the order they were made.
    static const std::vector<Camera*>& All() { return Instances(); }
    // The renderer's output size; the default portrait size when no renderer exists.
    static Vector2Int ScreenSize();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    engine::Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(engine::Color color) { _backgroundColor = color; }
    // False keeps what the cameras before this one drew.
    bool ClearsBackground() const { return _clearsBackground; }
    void SetClearsBackground(bool clears) { _clearsBackground = clears; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // The viewport as fractions of the screen, from the bottom left.
    engine::Rect ViewportRect() const { return _rect; }
    void SetViewportRect(engine::Rect rect) { _rect = rect; }
    // The viewport in screen pixels.
    engine::Rect PixelRect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World to render-target pixels (from the top left, y down), for the draw list.
    Affine2D WorldToTarget() const;

private:
    static std::vector<Camera*>& Instances();
    // Screen pixels per world unit.
    float PixelsPerUnit(const engine::Rect& pixels) const;

    float _orthographicSize = 5;
    engine::Color _backgroundColor{0, 0, 0, 1};
    bool _clearsBackground = true;
    float _depth = 0;
    engine::Rect _rect{0, 0, 1, 1};
};

}  // namespace engine
