/*
 * Projects the world point to the viewport, stretches that over the parent's rectangle and moves
 * the origin to its middle.
 */
#include "client/scenes/CameraExtension.h"

engine::Vector2 CameraExtension::WorldToAnchoredPosition(const engine::Camera& camera,
                                                         engine::Vector3 worldPosition,
                                                         const engine::RectTransform& parent) {
    const engine::Vector3 v = camera.WorldToViewportPoint(worldPosition);
    const engine::Rect rect = parent.GetRect();
    // Viewport x 0.75 in a parent 400 wide gives 300 - 200 = 100.
    return {v.x * rect.width - rect.width / 2, v.y * rect.height - rect.height / 2};
}
