/*
 * Finds the topmost raycast target by walking every enabled root canvas and keeping the node with
 * the highest draw position. It repeats the canvas's own walk and counting, so the order compared
 * here is the one drawn.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <optional>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Higher is on top: overlays above camera canvases, then camera depth, sorting layer, order
// in layer and drawing order within the canvas.
using DrawPosition = std::tuple<int, float, int, int, int>;

}  // namespace

Node* GraphicRaycaster::Raycast(Vector2 screen) {
    Node* hit = nullptr;
    std::optional<DrawPosition> top;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        // Brings the transforms in line with the present screen before points are tested against
        // them.
        canvas->UpdatePlacement();
        const Camera* camera = canvas->EventCamera();
        if (camera && !camera->PixelRect().Contains(screen)) continue;
        const Vector3 world = canvas->ScreenToWorld(screen);
        const int overlay = canvas->IsOverlay() ? 1 : 0;
        const float depth = camera ? camera->Depth() : 0;
        int drawingOrder = 0;
        canvas->Walk([&](Node& node, const Canvas::WalkStep& step) {
            const RectTransform* rect = step.rectTransform;
            if (!rect) return;
            // Counted as the canvas draws them: images first, then labels.
            bool target = false;
            for (const Image* image : node.GetComponents<Image>()) {
                if (!image->IsActiveAndEnabled()) continue;
                // Counts graphics that aren't targets too, to stay in step with drawing. An input
                // field's label counts once here though it may draw three items; only the relative
                // order matters.
                ++drawingOrder;
                target = target || image->RaycastTarget();
            }
            for (const Text* text : node.GetComponents<Text>()) {
                if (!text->IsActiveAndEnabled()) continue;
                ++drawingOrder;
                target = target || text->RaycastTarget();
            }
            if (!target || !rect->ContainsWorldPoint(world) || !CanvasGroup::BlocksRaycastsAt(node))
                return;
            // Compared from left to right, so an overlay beats a camera canvas of whatever depth.
            // The node stands at the number of its last graphic.
            const DrawPosition position{overlay, depth,
                                        SortingLayers::IndexOf(step.sorting.SortingLayerName()),
                                        step.sorting.SortingOrder(), drawingOrder};
            // On a tie the node found first stays.
            if (!top || position > *top) {
                top = position;
                hit = &node;
            }
        });
    }
    return hit;
}

}  // namespace engine
