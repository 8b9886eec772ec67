#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Rect.h"

namespace engine {

class Node;
class RectTransform;

// The root of a UI tree, and what draws it: over the screen in pixels, through its camera
// among the sprites by its sorting layer and order, or in the world like a sprite. A canvas
// inside another draws with the outer one unless it overrides the sorting.
class Canvas final : public Drawable {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas();
    ~Canvas() override;

    // Every canvas that exists, in the order they were made.
    static const std::vector<Canvas*>& All() { return Instances(); }

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Only for a canvas inside another.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    bool IsRootCanvas() const;
    const Canvas& RootCanvas() const;
    // Whether it draws over the screen in pixels: an overlay, or a camera canvas without camera.
    bool IsOverlay() const;
    // The camera the canvas is seen through; none for an overlay. A world canvas without a
    // camera of its own is seen through the main camera.
    Camera* EventCamera() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;

    // Fits a root screen or camera canvas to the screen or its camera's view.
    void UpdatePlacement();
    // The point of the canvas's world seen at that screen point: a pixel for an overlay.
    Vector3 ScreenToWorld(Vector2 screen) const;
    // What the walk hands each node: the canvas whose sorting it draws with, the alpha its
    // canvas groups leave it, and its rectangle (empty for a node without a RectTransform).
    struct WalkStep {
        const Canvas& sorting;
        float alpha;
        const RectTransform* rectTransform;
        Rect rect;
    };
    using Visitor = std::function<void(Node&, const WalkStep&)>;
    // Visits the active nodes of this root canvas's tree in drawing order.
    void Walk(const Visitor& visit);

    // Draws a root camera or world canvas into the camera's list.
    void Submit(DrawList& list, const Camera& camera) override;
    // Draws a root overlay canvas: screen pixels map to the list's pixels through `toTarget`.
    void SubmitOverlay(DrawList& list, const Affine2D& toTarget) override;

protected:
    void Awake() override;
    void Update() override { UpdatePlacement(); }

private:
    static std::vector<Canvas*>& Instances();
    void WalkFrom(Node& node, const Canvas& sorting, float parentAlpha, const Rect& parentRect,
                  const Visitor& visit);
    void SubmitGraphics(DrawList& list, const Affine2D& worldToTarget);

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _worldCamera;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace engine
