/*
 * Each frame measures the gap between the screen's edge and the safe area, converts it from pixels
 * to canvas units and hands it to the layout element when it has changed.
 */
#include "client/ui/SafeAreaElement.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

void SafeAreaElement::Awake() {
    _layoutElement = GetComponent<engine::LayoutElement>();
    auto* scaler = GetNode().GetComponentInParent<engine::CanvasScaler>();
    _canvasTransform = scaler ? &scaler->GetNode() : nullptr;
}

float SafeAreaElement::Inset() const {
    const engine::Rect area = engine::Screen::SafeArea();
    float pixels = 0;
    switch (_side) {
        case Side::Top:
            // The safe area is measured from the bottom left, so top and right are what remains
            // beyond its far edges: a height of 2400 with YMax 2300 leaves 100 pixels.
            pixels = static_cast<float>(engine::Screen::Height()) - area.YMax();
            break;
        case Side::Right:
            pixels = static_cast<float>(engine::Screen::Width()) - area.XMax();
            break;
        case Side::Bottom:
            pixels = area.y;
            break;
        case Side::Left:
            pixels = area.x;
            break;
    }
    const auto* canvas =
        _canvasTransform ? _canvasTransform->GetComponent<engine::Canvas>() : nullptr;
    // At a scale factor of 2.5 those 100 pixels are 40 canvas units; without a canvas the value
    // stays in pixels.
    return canvas ? pixels / canvas->ScaleFactor() : pixels;
}

void SafeAreaElement::Update() {
    const float inset = Inset();
    if (inset == _currentValue) return;
    _currentValue = inset;
    if (std::abs(inset) <= 0.1f || !_layoutElement) return;
    if (_side == Side::Top || _side == Side::Bottom) {
        _layoutElement->SetPreferredHeight(inset);
    } else {
        _layoutElement->SetPreferredWidth(inset);
    }
}
