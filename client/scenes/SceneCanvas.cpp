/*
 * Sets up what a full-screen scene starts from: a tagged main camera, then a scaled canvas. The
 * camera has to exist first, because the canvas is handed its address to be drawn through it.
 */
#include "client/scenes/SceneCanvas.h"

#include "client/ui/UiLayout.h"
#include "engine/core/Node.h"

engine::Camera& SceneCanvas::AddMainCamera(engine::Scene& scene, engine::Color background) {
    engine::Node& cameraNode = scene.AddRoot("Main Camera");
    cameraNode.SetTag(engine::Camera::MainCameraTag);
    cameraNode.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraNode.AddComponent<engine::Camera>();
    camera.SetBackgroundColor(background);
    return camera;
}

engine::Canvas& SceneCanvas::Add(engine::Scene& scene, engine::Color background,
                                 engine::Vector2 referenceResolution) {
    // The background goes to the camera alone; the canvas paints none itself.
    engine::Camera& camera = AddMainCamera(scene, background);
    auto& canvas = UiLayout::ScaledCanvas(scene.AddRoot("Canvas"), referenceResolution);
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    return canvas;
}
