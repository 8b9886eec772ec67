/*
 * Builds canvases, rectangles and images for the UI tests and measures where they land. A test
 * makes a canvas first, then hangs rectangles or images below its node, and compares WorldRect
 * with ExpectRectNear. Placements are given in the parent's units, measurements in world units.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderFixture.h"

// The placement of a UI rectangle in its parent.
struct RectPlacement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    // Added to the span between the anchors: it is the size itself when the anchors meet, and a
    // negative value leaves a margin when they stretch. Writing {} here in an initializer gives
    // zero, while leaving the member out gives 100 × 100.
    engine::Vector2 sizeDelta{100, 100};
    engine::Vector2 anchoredPosition;
};

// The render fixture with helpers that build UI: canvases over the screen or through the
// camera, and rectangles and images in them.
class UiFixture : public RenderFixture {
protected:
    engine::Canvas& AddCanvas(
        std::string name = "Canvas",
        engine::Canvas::RenderMode mode = engine::Canvas::RenderMode::ScreenSpaceOverlay) {
        engine::Node& node = TestScene().AddRoot(std::move(name));
        auto& canvas = node.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(mode);
        if (mode == engine::Canvas::RenderMode::ScreenSpaceCamera) canvas.SetWorldCamera(camera);
        // Places the canvas now, once its mode and camera are set, so that a test can measure
        // rectangles in it without running a frame.
        canvas.UpdatePlacement();
        return canvas;
    }

    static engine::RectTransform& AddRect(engine::Node& parent, const RectPlacement& placement,
                                          std::string name = "Rect") {
        engine::Node& node = parent.AddChild(std::move(name));
        auto& rect = node.AddComponent<engine::RectTransform>();
        rect.SetAnchors(placement.anchorMin, placement.anchorMax);
        rect.SetPivot(placement.pivot);
        rect.SetSizeDelta(placement.sizeDelta);
        rect.SetAnchoredPosition(placement.anchoredPosition);
        return rect;
    }

    static engine::Image& AddImage(engine::Node& parent, const RectPlacement& placement,
                                   engine::Color color = {1, 1, 1, 1}, std::string name = "Image") {
        engine::RectTransform& rect = AddRect(parent, placement, std::move(name));
        auto& image = rect.GetNode().AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }

    // The rectangle's extent in world space (screen pixels on an overlay canvas).
    static engine::Rect WorldRect(const engine::RectTransform& rect) {
        // Corners 0 and 2 are the bottom-left and top-right ones. Their difference is the size
        // only while the rectangle isn't rotated; z is dropped.
        const auto corners = rect.GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }
};

// Compares within a tolerance because scaling by the canvas factor can round. Each side is checked
// on its own, so one failure doesn't hide the others.
inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected,
                           float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}
