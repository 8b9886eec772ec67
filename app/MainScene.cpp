/*
 * Builds a still title screen: a canvas with a full-size background, and over it a title, a thin
 * rule and a notice stacked around the centre. The helpers make a centred rectangle and then put
 * text on the same node. Nothing drawn here takes raycasts.
 */
#include "app/MainScene.h"

#include <string>

#include "client/scenes/SceneCanvas.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Color Night{0.075f, 0.102f, 0.161f};
constexpr engine::Color Dusk{0.114f, 0.157f, 0.243f};
constexpr engine::Color Gold{0.933f, 0.729f, 0.353f};
constexpr engine::Color Snow{0.953f, 0.941f, 0.914f};
constexpr engine::Color Mist{0.655f, 0.702f, 0.784f};

// A rectangle centred on its parent's centre, `offset` canvas units above it.
engine::RectTransform& Centred(engine::Node& parent, std::string name, engine::Vector2 size,
                               float offset) {
    // Anchors and pivot are left as they are, so the centring rests on the defaults of
    // RectTransform.
    auto& rect = parent.AddChild(std::move(name)).AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, offset});
    return rect;
}

void AddLabel(engine::RectTransform& rect, std::string text, int size, engine::Color color) {
    auto& label = rect.GetNode().AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetWrap(true);
    label.SetRaycastTarget(false);
}

}  // namespace

void MainScene::Build(engine::Scene& scene) {
    engine::Node& canvasNode = SceneCanvas::Add(scene, Night, {720, 1280}).GetNode();

    auto& background = canvasNode.AddChild("Background").AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with no extra size make the rectangle follow its parent's size.
    background.SetAnchors({0, 0}, {1, 1});
    background.SetSizeDelta({0, 0});
    auto& backgroundImage = background.GetNode().AddComponent<engine::Image>();
    backgroundImage.SetColor(Dusk);
    backgroundImage.SetRaycastTarget(false);

    // In canvas units from the centre, the title spans -10 to 130, the rule -22 to -18 and the
    // notice -150 to -30, leaving 8 units between neighbours. Changing a height or offset means
    // checking these gaps again.
    AddLabel(Centred(canvasNode, "Title", {640, 140}, 60), Title, 96, Snow);
    auto& rule = Centred(canvasNode, "Rule", {120, 4}, -20).GetNode().AddComponent<engine::Image>();
    rule.SetColor(Gold);
    rule.SetRaycastTarget(false);
    AddLabel(Centred(canvasNode, "Notice", {560, 120}, -90), Notice, 30, Mist);
}
