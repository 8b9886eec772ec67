#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// Decides how many screen pixels one unit of its canvas takes: a constant factor, or one that
// fits a layout drawn for a reference resolution to the screen, by matching its width, its
// height or a blend of both, or by expanding so that all of it stays visible.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode UiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
    // The factor of the constant mode.
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { _matchMode = mode; }
    // 0 matches the width, 1 the height; between them the factors blend logarithmically.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

    // Pixels per canvas unit on a screen of that size.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0;
};

}  // namespace engine
