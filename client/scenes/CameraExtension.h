#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

// Places UI elements over things in the world.
class CameraExtension {
public:
    // Where `worldPosition`, seen through the camera, falls in `parent`, relative to its centre.
    static engine::Vector2 WorldToAnchoredPosition(const engine::Camera& camera,
                                                   engine::Vector3 worldPosition,
                                                   const engine::RectTransform& parent);
};
