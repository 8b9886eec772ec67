#pragma once

#include "engine/core/Scene.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

// The start of a full-screen scene: the main camera clearing to the scene's background and a
// canvas drawn through it, scaled from a reference resolution to fit the screen.
class SceneCanvas {
public:
    // The main camera alone, clearing to the background.
    static engine::Camera& AddMainCamera(engine::Scene& scene, engine::Color background);
    static engine::Canvas& Add(engine::Scene& scene, engine::Color background,
                               engine::Vector2 referenceResolution);
};
