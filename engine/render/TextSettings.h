#pragma once

namespace engine {

// How a text is set in its box: size, wrapping, alignment, line spacing, best fit, markup.
struct TextSettings {
    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Top, Middle, Bottom };

    // Pixels per em.
    int size = 32;
    // Breaks lines at spaces to fit the box's width; a word longer than a line breaks
    // between characters.
    bool wrap = false;
    Horizontal horizontal = Horizontal::Left;
    Vertical vertical = Vertical::Top;
    float lineSpacing = 1;
    // Uses the largest size from minSize to maxSize at which the text fits the box (minSize
    // when none does) instead of `size`.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // Reads <b> and </b> as bold on and off; off shows them as typed (player names).
    bool richText = true;
};

}  // namespace engine
