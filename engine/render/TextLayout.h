#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

// A text set in a box, ready to draw: its runs (pieces of a line in one font, style and
// script) placed in pixels from the box's top left, y down, all on their lines' baselines.
struct TextLayout {
    struct Run {
        std::string text;
        size_t family = 0;
        bool bold = false;
        int size = 0;
        // The ISO 15924 code HarfBuzz shapes the run with ("Latn", "Cyrl", "Thai").
        const char* script = "Latn";
        // Where the run's picture goes: its font's full height, from the ascent above the
        // baseline.
        Rect rect;
    };

    std::vector<Run> runs;
    // The size used, which best fit may have chosen.
    int fontSize = 0;
    int lineCount = 0;
    // The widest line by the height of all lines.
    Vector2 size;
};

}  // namespace engine
