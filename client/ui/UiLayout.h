#pragma once

#include <optional>
#include <string>

#include "client/ui/ButtonArt.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The building blocks the screens and dialogs are laid out with: the scaled canvas, rectangles
// placed in their parent, pictures of the game's art, labels that shrink to fit, and buttons
// drawn by their art.
class UiLayout {
public:
    // A canvas on the node, scaled from a reference screen (720x1280 unless given) to fit the
    // screen.
    static engine::Canvas& ScaledCanvas(engine::Node& node,
                                        engine::Vector2 referenceResolution = {720, 1280});

    // A rectangle anchored at one point of its parent (a fraction of it), `position` away.
    static engine::RectTransform& Place(engine::Node& parent, std::string name,
                                        engine::Vector2 anchor, engine::Vector2 size,
                                        engine::Vector2 position = {});
    static engine::RectTransform& Centred(engine::Node& parent, std::string name,
                                          engine::Vector2 size, engine::Vector2 position = {});
    // A rectangle covering its parent but for the insets (negative ones reach beyond it).
    static engine::RectTransform& Fill(engine::Node& parent, std::string name, float left = 0,
                                       float right = 0, float top = 0, float bottom = 0);
    // Makes the rectangle cover its parent.
    static void Stretch(engine::RectTransform& rect);

    // A picture of the art, loaded by resource path; it catches the pointer when asked.
    static LootSprite& Art(engine::RectTransform& rect, std::string path,
                           bool raycastTarget = false);
    // Long translations and large numbers shrink rather than spill out of their box.
    static engine::Text& Label(engine::RectTransform& rect, int size, engine::Color color,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                               bool wrap = false);
    static Localized& Translated(engine::RectTransform& rect, std::optional<std::string> key,
                                 int size, engine::Color color,
                                 engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                 bool wrap = false);

    // The art of a button drawn in its normal, pressed and disabled looks: `art` + "_Normal", ...
    static ButtonArt::Looks ThreeLooks(const std::string& art);
    // The click sound is AutoButton's; with no image of its own it leaves the look to the art.
    static engine::Button& ArtButton(engine::RectTransform& rect, ButtonArt::Looks looks);
};
