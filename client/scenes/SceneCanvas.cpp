#include "client/scenes/SceneCanvas.h"

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

engine::Canvas& SceneCanvas::Add(engine::Scene& scene, engine::Color background,
                                 engine::Vector2 referenceResolution) {
    engine::Node& cameraNode = scene.AddRoot("Main Camera");
    cameraNode.SetTag(engine::Camera::MainCameraTag);
    cameraNode.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraNode.AddComponent<engine::Camera>();
    camera.SetBackgroundColor(background);

    engine::Node& canvasNode = scene.AddRoot("Canvas");
    auto& canvas = canvasNode.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    auto& scaler = canvasNode.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return canvas;
}
