/*
 * Computes a canvas's scale factor from the screen size and the chosen mode.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
    const float byWidth = screenSize.x / _referenceResolution.x;
    const float byHeight = screenSize.y / _referenceResolution.y;
    if (_matchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // Blending exponents treats doubling and halving evenly: factors 2 and 0.5 at match 0.5 give
    // 1, where a plain average gives 1.25.
    return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), match));
}

}  // namespace engine
