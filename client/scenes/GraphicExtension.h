#pragma once

#include "engine/core/math/Color.h"

// Fades drawn elements: images, labels and sprites alike.
class GraphicExtension {
public:
    // Sets the opacity, keeping the colour.
    template <typename Graphic>
    requires requires(Graphic& graphic) { graphic.SetColor(graphic.Color()); }
    static void SetColorAlpha(Graphic& graphic, float alpha) {
        engine::Color color = graphic.Color();
        color.a = alpha;
        graphic.SetColor(color);
    }
};
