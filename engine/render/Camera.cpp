/*
 * Converts between world, screen, viewport and render-target coordinates for an orthographic
 * camera, and keeps the list of living cameras that Main searches. The conversions share PixelRect
 * and PixelsPerUnit, so they follow the current screen size and viewport. The camera's position
 * and rotation enter, its scale does not.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera::Camera() {
    Instances().push_back(this);
}

Camera::~Camera() {
    auto& all = Instances();
    all.erase(std::find(all.begin(), all.end(), this));
}

// The list is created on first use, so it exists before the first camera registers, whatever the
// order of static initialisation.
std::vector<Camera*>& Camera::Instances() {
    static std::vector<Camera*> instances;
    return instances;
}

Camera* Camera::Main() {
    for (Camera* camera : Instances()) {
        if (camera->IsActiveAndEnabled() && camera->GetNode().Tag() == MainCameraTag) return camera;
    }
    return nullptr;
}

Vector2Int Camera::ScreenSize() {
    if (Renderer::Exists()) return Renderer::Current().Size();
    return {Renderer::DefaultWidth, Renderer::DefaultHeight};
}

engine::Rect Camera::PixelRect() const {
    const Vector2Int screen = ScreenSize();
    const auto w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

// The orthographic size is half the visible height: size 5 on a viewport 1000 pixels high gives
// 1000 / 10 = 100 pixels per unit. Width follows from the same factor, so it needs a non-zero size
// but no aspect ratio.
float Camera::PixelsPerUnit(const engine::Rect& pixels) const {
    return pixels.height / (2 * _orthographicSize);
}

// Example: a 600 by 1000 screen, full viewport, size 5, unrotated camera at the origin. World (1,
// 2) lands at (300 + 100, 500 + 200) = (400, 700).
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& transform = GetTransform();
    const Vector3 local = transform.Rotation().Inverse() * (world - transform.Position());
    const engine::Rect pixels = PixelRect();
    const float k = PixelsPerUnit(pixels);
    return {pixels.x + pixels.width / 2 + local.x * k, pixels.y + pixels.height / 2 + local.y * k,
            local.z};
}

// The exact reverse of WorldToScreenPoint, step by step; a change to one must be made in the
// other.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const engine::Rect pixels = PixelRect();
    const float k = PixelsPerUnit(pixels);
    const Vector3 local{(screen.x - pixels.x - pixels.width / 2) / k,
                        (screen.y - pixels.y - pixels.height / 2) / k, screen.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    const engine::Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const engine::Rect pixels = PixelRect();
    return ScreenToWorldPoint(
        {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z});
}

Affine2D Camera::WorldToTarget() const {
    const Transform& transform = GetTransform();
    const Quaternion inverse = transform.Rotation().Inverse();
    const Vector3 xAxis = inverse * Vector3{1, 0, 0};
    const Vector3 yAxis = inverse * Vector3{0, 1, 0};
    const Vector3 position = transform.Position();
    // The right-hand map applies first: move the camera to the origin, then undo its rotation.
    const Affine2D toCamera = Affine2D{xAxis.x, xAxis.y, yAxis.x, yAxis.y, 0, 0} *
                              Affine2D::Translation({-position.x, -position.y});
    const engine::Rect pixels = PixelRect();
    const float k = PixelsPerUnit(pixels);
    const auto screenHeight = static_cast<float>(ScreenSize().y);
    // Screen y runs up from the bottom, target y down from the top.
    const Affine2D toTarget{
        k, 0, 0, -k, pixels.x + pixels.width / 2, screenHeight - (pixels.y + pixels.height / 2)};
    // With the example of WorldToScreenPoint, world (1, 2) becomes (400, 1000 - 700) = (400, 300).
    return toTarget * toCamera;
}

}  // namespace engine
