/*
 * Turns a label's fields and rectangle into a text layout in pixels and caches the result. Layout
 * builds the settings and box for the asked scale, compares them with those of the last layout,
 * and calls the text engine only when one differs. Setters therefore need not mark anything as
 * changed.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.size == b.size && a.wrap == b.wrap && a.horizontal == b.horizontal &&
           a.vertical == b.vertical && a.lineSpacing == b.lineSpacing && a.bestFit == b.bestFit &&
           a.minSize == b.minSize && a.maxSize == b.maxSize && a.richText == b.richText;
}

int InPixels(int size, float pixelsPerUnit) {
    // Rounds to the nearest pixel but not below 1, so size 14 at scale 1.5 gives 21 and a tiny
    // scale still gives 1.
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
}

}  // namespace

TextSettings Text::Settings(float pixelsPerUnit) const {
    TextSettings settings;
    settings.size = InPixels(_fontSize, pixelsPerUnit);
    settings.wrap = _wrap;
    const int anchor = static_cast<int>(_alignment);
    // The nine anchors run row by row in threes: MiddleRight is 5, so column 5 % 3 = 2 and row 5 /
    // 3 = 1. Reordering either enum breaks this.
    settings.horizontal = static_cast<TextSettings::Horizontal>(anchor % 3);
    settings.vertical = static_cast<TextSettings::Vertical>(anchor / 3);
    settings.lineSpacing = _lineSpacing;
    settings.bestFit = _resizeTextForBestFit;
    settings.minSize = InPixels(_resizeTextMinSize, pixelsPerUnit);
    settings.maxSize = InPixels(_resizeTextMaxSize, pixelsPerUnit);
    settings.richText = _supportRichText;
    return settings;
}

const TextLayout& Text::Layout(float pixelsPerUnit) {
    if (!Renderer::Exists()) {
        _layout = {};
        return _layout;
    }
    const auto* rect = GetComponent<RectTransform>();
    const Vector2 box = rect ? Vector2{rect->Width(), rect->Height()} * pixelsPerUnit : Vector2{};
    const TextSettings settings = Settings(pixelsPerUnit);
    if (_layoutPixelsPerUnit == pixelsPerUnit && _layoutText == _text && _layoutBox == box &&
        SameSettings(_layoutSettings, settings)) {
        return _layout;
    }
    _layout = Renderer::Current().Text().Layout(_text, settings, box);
    _layoutText = _text;
    _layoutSettings = settings;
    _layoutBox = box;
    _layoutPixelsPerUnit = pixelsPerUnit;
    return _layout;
}

float Text::FontSizeUsed() const {
    // The scale stays 0 until a first layout, which also guards the division.
    if (_layoutPixelsPerUnit <= 0) return static_cast<float>(_fontSize);
    return _layout.fontSize / _layoutPixelsPerUnit;
}

}  // namespace engine
