/*
 * Builds interface nodes from code in two kinds of step. Place, Centred and Fill add a named child
 * and return its rectangle; Art, Label, Translated and ArtButton add components to the node of a
 * rectangle they are given, so the calls nest. The returned references are to components on those
 * nodes, for the caller to adjust further.
 */
#include "client/ui/UiLayout.h"

#include <utility>

#include "client/ui/AutoButton.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using engine::Node;
using engine::RectTransform;
using engine::Vector2;

engine::Canvas& UiLayout::ScaledCanvas(Node& node, Vector2 referenceResolution) {
    auto& canvas = node.AddComponent<engine::Canvas>();
    auto& scaler = node.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return canvas;
}

RectTransform& UiLayout::Place(Node& parent, std::string name, Vector2 anchor, Vector2 size,
                               Vector2 position) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    // With both anchors at one point the rectangle has no extent from its parent, so the size
    // delta is its full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& UiLayout::Centred(Node& parent, std::string name, Vector2 size, Vector2 position) {
    return Place(parent, std::move(name), {0.5f, 0.5f}, size, position);
}

RectTransform& UiLayout::Fill(Node& parent, std::string name, float left, float right, float top,
                              float bottom) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({left, bottom});
    // This offset is taken from the parent's top right corner, so insets have to be negated to
    // point inwards: right 10 and top 20 give {-10, -20}.
    rect.SetOffsetMax({-right, -top});
    return rect;
}

void UiLayout::Stretch(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    // The anchors already span the parent, so a size delta of zero means exactly the parent's
    // size.
    rect.SetSizeDelta({0, 0});
}

LootSprite& UiLayout::Art(RectTransform& rect, std::string path, bool raycastTarget) {
    rect.GetNode().AddComponent<engine::Image>().SetRaycastTarget(raycastTarget);
    auto& sprite = rect.GetNode().AddComponent<LootSprite>();
    sprite.SetResourcePath(std::move(path));
    return sprite;
}

engine::Text& UiLayout::Label(RectTransform& rect, int size, engine::Color color,
                              engine::TextAnchor alignment, bool wrap) {
    auto& text = rect.GetNode().AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetWrap(wrap);
    // A label takes no pointer hits, so one laid over a button does not swallow its clicks.
    text.SetRaycastTarget(false);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMaxSize(size);
    // The text may shrink to three fifths of its size, rounded down: 30 gives 18 and 24 gives 14.
    // Multiplying first matters, as 3 / 5 alone is 0 in integers.
    text.SetResizeTextMinSize(size * 3 / 5);
    return text;
}

Localized& UiLayout::Translated(RectTransform& rect, std::optional<std::string> key, int size,
                                engine::Color color, engine::TextAnchor alignment, bool wrap) {
    Label(rect, size, color, alignment, wrap);
    auto& localized = rect.GetNode().AddComponent<Localized>();
    localized.SetKey(std::move(key));
    return localized;
}

ButtonArt::Looks UiLayout::ThreeLooks(const std::string& art) {
    return {art + "_Normal", art + "_Pressed", art + "_Disabled"};
}

engine::Button& UiLayout::ArtButton(RectTransform& rect, ButtonArt::Looks looks) {
    Node& node = rect.GetNode();
    auto& button = node.AddComponent<engine::Button>();
    node.AddComponent<AutoButton>();
    // The face is a child filling the button and the only image made here, so it has to catch the
    // pointer. Its path is copied from the looks before the next line moves them away.
    LootSprite& face = Art(Fill(node, "Face"), looks.normal, true);
    node.AddComponent<ButtonArt>().SetLooks(face, std::move(looks));
    return button;
}
