#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextSettings.h"

namespace engine {

// Sets and draws the game's text: UTF-8 with <b>bold</b> markup, cut into runs of one font
// and script (Latin and Cyrillic from Noto Sans, Thai from Noto Sans Thai, by which font has
// the glyphs), each shaped by HarfBuzz and all set on one baseline per line; lines wrap at
// spaces, align in their box, and best fit picks the size. Runs are drawn from the shared
// pages of the text cache, so a label is rendered again only when its text, size or style
// changes, and labels batch like sprites. Thai words are not split by a dictionary: a Thai
// phrase too long for a line breaks between characters, never inside a cluster.
class TextEngine {
public:
    TextEngine();
    ~TextEngine();

    FontLibrary& Fonts() { return _fonts; }
    TextCache& Cache() { return _cache; }

    // Sets the text in a box of that size in pixels.
    TextLayout Layout(std::string_view text, const TextSettings& settings, Vector2 box);
    // The size the text takes on one line per paragraph.
    Vector2 Measure(std::string_view text, int size, bool richText = true);
    // For a layout of one line of plain text: the x of the caret before byte `index` of the text,
    // and the caret place nearest to `x`, which is never inside a character or before a
    // combining mark. Both in the layout's pixels.
    float CaretX(const TextLayout& layout, size_t index);
    size_t CaretIndexAt(const TextLayout& layout, float x);
    // Adds the runs to the list, tinted: `toTarget` maps the layout's box (pixels from its top
    // left) to render-target pixels. The state gives the sort position, look and clip.
    void Submit(DrawList& list, const TextLayout& layout, const Affine2D& toTarget, Color color,
                DrawList::State state);
    // Called by the renderer as each frame begins.
    void BeginFrame() { _cache.BeginFrame(); }

private:
    struct Glyph;
    struct Paragraph;

    std::vector<Paragraph> Parse(std::string_view text, bool richText);
    TextLayout LayoutAt(const std::vector<Paragraph>& paragraphs, const TextSettings& settings,
                        Vector2 box, int size);
    // The pieces of glyphs [begin, end) of a paragraph, one per run they touch, with widths.
    std::vector<TextLayout::Run> Pieces(const Paragraph& paragraph, size_t begin, size_t end,
                                        int size);
    float Width(const Paragraph& paragraph, size_t begin, size_t end, int size);
    // The width of the run's first `length` bytes as shaped on their own.
    float PrefixWidth(const TextLayout::Run& run, size_t length);
    // Where each line of the paragraph starts and ends, wrapped to `width` when it is given.
    std::vector<std::pair<size_t, size_t>> Lines(const Paragraph& paragraph, int size,
                                                 std::optional<float> width);

    // The width of a run of one face at one size, as measured before: the same pieces are
    // measured again and again while lines wrap, best fit tries sizes, and a label whose box or
    // scale moves is set anew each frame.
    float MeasuredWidth(const TextLayout::Run& piece);

    struct MeasureKey {
        std::string text;
        size_t family;
        bool bold;
        int size;
        const char* script;

        bool operator==(const MeasureKey&) const = default;
    };
    struct MeasureKeyHash {
        size_t operator()(const MeasureKey& key) const;
    };
    // Emptied when it grows past its bound.
    static constexpr size_t MeasuredBound = 8192;

    FontLibrary _fonts;
    TextCache _cache{_fonts};
    std::unordered_map<MeasureKey, float, MeasureKeyHash> _measured;
};

}  // namespace engine
