#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextSettings.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A label on a UI canvas: UTF-8 text with <b>bold</b> markup, aligned and optionally wrapped
// in its rectangle, at its font size or the largest best-fit size that fits. Sizes are in
// canvas units; the text is set at the screen's pixel size, so it stays sharp.
class Text final : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool SupportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool value) { _supportRichText = value; }
    bool ResizeTextForBestFit() const { return _resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value) { _resizeTextForBestFit = value; }
    int ResizeTextMinSize() const { return _resizeTextMinSize; }
    void SetResizeTextMinSize(int size) { _resizeTextMinSize = size; }
    int ResizeTextMaxSize() const { return _resizeTextMaxSize; }
    void SetResizeTextMaxSize(int size) { _resizeTextMaxSize = size; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The text set in its rectangle at that many screen pixels per canvas unit, in pixels
    // from the rectangle's top left; set again only when something changed. Empty while no
    // renderer exists.
    const TextLayout& Layout(float pixelsPerUnit);
    // The size the text was last set at, in canvas units: the one best fit chose, if on.
    float FontSizeUsed() const;

private:
    TextSettings Settings(float pixelsPerUnit) const;

    std::string _text;
    engine::Color _color;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = false;
    float _lineSpacing = 1;
    bool _supportRichText = true;
    bool _resizeTextForBestFit = false;
    int _resizeTextMinSize = 10;
    int _resizeTextMaxSize = 40;
    bool _raycastTarget = true;

    TextLayout _layout;
    std::string _layoutText;
    TextSettings _layoutSettings;
    Vector2 _layoutBox;
    float _layoutPixelsPerUnit = 0;
};

}  // namespace engine
