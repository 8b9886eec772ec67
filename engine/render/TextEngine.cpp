/*
 * Turns marked-up UTF-8 into placed runs of text and draws them as textured quads. Layout parses
 * the text once into paragraphs of glyphs grouped in runs, then LayoutAt wraps, measures and
 * places them at one size, several times over when best fit searches for a size. Widths come from
 * SDL_ttf through a cache that wrapping and placing share, so a line that was judged to fit keeps
 * the same width when it is placed. The caret methods and Submit work from the finished layout
 * alone: the former count bytes of the runs' text, the latter fetches a picture for each run.
 */
#include "engine/render/TextEngine.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math/Color32.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Common is the answer for whatever falls outside the tested ranges: digits, spaces and
// punctuation, but also letters of scripts not listed here.
enum class Script { Common, Latin, Cyrillic, Thai };

Script ScriptOf(char32_t c) {
    if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
    if (c >= 0x0400 && c <= 0x052F) return Script::Cyrillic;
    // The multiplication and division signs, U+00D7 and U+00F7, sit among the accented Latin
    // letters but stay Common, so they can join a run of another script.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
        (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) || (c >= 0x1E00 && c <= 0x1EFF))
        return Script::Latin;
    return Script::Common;
}

// Common shapes as Latin, which matters for runs such as "123" that never met a letter. The
// results are string literals, so a run can keep the bare pointer, and the measuring cache can
// compare and hash the pointer itself.
const char* ScriptName(Script script) {
    switch (script) {
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Thai:
            return "Thai";
        default:
            return "Latn";
    }
}

// A combining mark: it belongs with the character before it, in the same run and line.
bool IsMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || c == 0x0E31 ||
           (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

// The character at `at`, moving `at` past it; a malformed sequence reads as U+FFFD.
char32_t Decode(std::string_view text, size_t& at) {
    // Needs `at` inside the text. A bad lead byte is consumed alone, while a sequence cut short
    // stops before the byte that broke it, which is then read as a character of its own.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return 0xFFFD;
    // The shift leaves the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three bytes to
    // follow. E0 B8 81 gives 0, then 0x38, then 0x38 << 6 | 1 = U+0E01.
    char32_t c = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = c << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return c;
}

// The reverse of Decode: U+0E01 becomes E0 B8 81 again. A malformed byte that was read as U+FFFD
// comes out as three bytes, so a run's text can be longer than its source.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Relies on the order of the alignment enums: 0, 1 and 2 take none, half or all of the room.
// Rounding keeps text on whole pixels, so 101 spare pixels centred give 51; negative room lets the
// text spill over the box evenly on both sides.
float Aligned(float room, int alignment) {
    return std::round(room * static_cast<float>(alignment) / 2);
}

}  // namespace

struct TextEngine::Glyph {
    char32_t codepoint;
    bool bold;
};

// One line of the source text, its characters grouped into runs of one font, style and script.
struct TextEngine::Paragraph {
    // Glyph indices, end excluded. Runs follow one another without gaps, since each glyph either
    // extends the last run or opens the next.
    struct Run {
        size_t family;
        bool bold;
        Script script;
        size_t begin;
        size_t end;
    };
    std::vector<Glyph> glyphs;
    std::vector<Run> runs;
};

TextEngine::TextEngine() = default;
TextEngine::~TextEngine() = default;

TextLayout TextEngine::Layout(std::string_view text, const TextSettings& settings, Vector2 box) {
    const std::vector<Paragraph> paragraphs = Parse(text, settings.richText);
    if (!settings.bestFit) return LayoutAt(paragraphs, settings, box, settings.size);
    std::optional<TextLayout> best;
    // A binary search, which counts on text growing with its size. From 10 to 40 it tries 25, then
    // 33 if that fits or 17 if not, so at most five layouts are made for the 31 sizes.
    for (int low = settings.minSize, high = settings.maxSize; low <= high;) {
        const int size = low + (high - low) / 2;
        TextLayout layout = LayoutAt(paragraphs, settings, box, size);
        if (layout.size.x <= box.x && layout.size.y <= box.y) {
            best = std::move(layout);
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    // Reached without a fit when even minSize overflows the box, or when minSize is above maxSize
    // and the loop never ran.
    return best ? std::move(*best) : LayoutAt(paragraphs, settings, box, settings.minSize);
}

// Default settings do not wrap, so the box passed here shifts the runs but has no effect on the
// size.
Vector2 TextEngine::Measure(std::string_view text, int size, bool richText) {
    TextSettings settings;
    settings.size = size;
    settings.richText = richText;
    return Layout(text, settings, {}).size;
}

std::vector<TextEngine::Paragraph> TextEngine::Parse(std::string_view text, bool richText) {
    std::vector<Paragraph> paragraphs;
    // No text gives no paragraphs and so no lines, whereas a lone newline gives two empty
    // paragraphs, each a line high.
    if (text.empty()) return paragraphs;
    paragraphs.emplace_back();
    // Counting depth lets tags nest: in <b><b>x</b>y</b> the y is still bold. A closing tag too
    // many is ignored, and bold carries on across newlines.
    int boldDepth = 0;
    for (size_t at = 0; at < text.size();) {
        if (richText && text.substr(at, 3) == "<b>") {
            ++boldDepth;
            at += 3;
            continue;
        }
        if (richText && text.substr(at, 4) == "</b>") {
            boldDepth = std::max(0, boldDepth - 1);
            at += 4;
            continue;
        }
        const char32_t c = Decode(text, at);
        // Dropping the carriage return makes a CR LF pair a single break.
        if (c == '\n')
            paragraphs.emplace_back();
        else if (c != '\r')
            paragraphs.back().glyphs.push_back({c, boldDepth > 0});
    }

    for (Paragraph& paragraph : paragraphs) {
        auto& runs = paragraph.runs;
        for (size_t i = 0; i < paragraph.glyphs.size(); ++i) {
            const Glyph glyph = paragraph.glyphs[i];
            const Script script = ScriptOf(glyph.codepoint);
            if (!runs.empty() && runs.back().bold == glyph.bold) {
                Paragraph::Run& run = runs.back();
                const bool sameScript = script == Script::Common || run.script == Script::Common ||
                                        script == run.script;
                // A mark joins the run even if its font lacks the glyph, because splitting it off
                // would part it from its base character. Other characters stay while the run's own
                // font has them, even if FamilyFor would name another family, which keeps runs
                // few.
                if (IsMark(glyph.codepoint) ||
                    (sameScript && _fonts.Provides(run.family, run.bold, glyph.codepoint))) {
                    // A run opened by digits or spaces takes the script of the first character
                    // that has one: "12 кг" starts Common and ends up Cyrillic as a single run.
                    if (run.script == Script::Common) run.script = script;
                    run.end = i + 1;
                    continue;
                }
            }
            // When no family has the character, it stays with the previous run's family, or the
            // first family at the start of a paragraph.
            const size_t fallback = runs.empty() ? 0 : runs.back().family;
            const size_t family = _fonts.FamilyFor(glyph.codepoint, glyph.bold).value_or(fallback);
            runs.push_back({family, glyph.bold, script, i, i + 1});
        }
    }
    return paragraphs;
}

// Clips each run to the asked range: runs [0,5) and [5,9) cut to [3,7) give pieces [3,5) and
// [5,7). Positions stay at zero until LayoutAt sets them.
std::vector<TextLayout::Run> TextEngine::Pieces(const Paragraph& paragraph, size_t begin,
                                                size_t end, int size) {
    std::vector<TextLayout::Run> pieces;
    for (const Paragraph::Run& run : paragraph.runs) {
        const size_t from = std::max(begin, run.begin), to = std::min(end, run.end);
        if (from >= to) continue;
        TextLayout::Run piece;
        for (size_t i = from; i < to; ++i)
            Encode(paragraph.glyphs[i].codepoint, piece.text);
        piece.family = run.family;
        piece.bold = run.bold;
        piece.size = size;
        piece.script = ScriptName(run.script);
        // MeasuredWidth uses the font without checking it, so this test must come first. A piece
        // without a font keeps its untouched rectangle.
        if (TTF_Font* font = _fonts.Font(run.family, run.bold, size)) {
            const float height = static_cast<float>(TTF_FontHeight(font));
            piece.rect = {0, 0, MeasuredWidth(piece), height};
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// The script is hashed by pointer, in step with the key's defaulted equality, which compares
// pointers too.
size_t TextEngine::MeasureKeyHash::operator()(const MeasureKey& key) const {
    size_t hash = std::hash<std::string>{}(key.text);
    for (size_t part : {key.family, size_t{key.bold}, static_cast<size_t>(key.size),
                        std::hash<const char*>{}(key.script)})
        hash = hash * 31 + part;
    return hash;
}

float TextEngine::MeasuredWidth(const TextLayout::Run& piece) {
    MeasureKey key{piece.text, piece.family, piece.bold, piece.size, piece.script};
    if (const auto found = _measured.find(key); found != _measured.end()) return found->second;
    TTF_Font* font = _fonts.Font(piece.family, piece.bold, piece.size);
    int w = 0, h = 0;
    // The font keeps the script it was last given, so it is set again before measuring.
    TTF_SetFontScriptName(font, piece.script);
    TTF_SizeUTF8(font, piece.text.c_str(), &w, &h);
    // Everything goes at once rather than the oldest entry; the price is measuring again what is
    // still in use.
    if (_measured.size() >= MeasuredBound) _measured.clear();
    _measured.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w);
}

float TextEngine::Width(const Paragraph& paragraph, size_t begin, size_t end, int size) {
    float width = 0;
    for (const TextLayout::Run& piece : Pieces(paragraph, begin, end, size))
        width += piece.rect.width;
    return width;
}

std::vector<std::pair<size_t, size_t>> TextEngine::Lines(const Paragraph& paragraph, int size,
                                                         std::optional<float> width) {
    const auto& glyphs = paragraph.glyphs;
    const size_t count = glyphs.size();
    const auto isSpace = [&](size_t i) { return glyphs[i].codepoint == ' '; };
    // Steps over a character and the marks after it. From the last index or beyond it returns a
    // value past the final glyph, and from `count` itself count + 1, which is what ends the
    // character loop below.
    const auto nextCluster = [&](size_t i) {
        for (++i; i < count && IsMark(glyphs[i].codepoint); ++i) {
        }
        return i;
    };
    std::vector<std::pair<size_t, size_t>> lines;
    // An empty paragraph still gets one empty line, so blank lines keep their height.
    if (count == 0) lines.emplace_back(0, 0);
    for (size_t start = 0; start < count;) {
        if (!width || Width(paragraph, start, count, size) <= *width) {
            lines.emplace_back(start, count);
            break;
        }
        // The longest run of whole words that fits, ending before a space.
        size_t end = start;
        for (size_t i = start + 1; i < count; ++i) {
            // Tries just the first space after a word, so a row of spaces is measured once. The
            // last word needs no try of its own, as the whole remainder has already proved too
            // wide.
            if (!isSpace(i) || isSpace(i - 1)) continue;
            if (Width(paragraph, start, i, size) > *width) break;
            end = i;
        }
        // A first word too long for the line: as many of its characters as fit, at least one.
        if (end == start) {
            // Taking one cluster even when it is too wide moves `start` forward and so ends the
            // outer loop. With glyphs 10 wide and a width of 30, "abcdefg" becomes [0,3), [3,6)
            // and [6,7).
            end = nextCluster(start);
            for (size_t next = nextCluster(end); next <= count && !isSpace(next - 1);
                 next = nextCluster(next)) {
                if (Width(paragraph, start, next, size) > *width) break;
                end = next;
            }
        }
        lines.emplace_back(start, end);
        // The spaces at a break belong to neither line, so "ab cd" broken in the middle gives
        // [0,2) and [3,5). Spaces at the start of a paragraph are kept.
        for (start = end; start < count && isSpace(start); ++start) {
        }
    }
    return lines;
}

TextLayout TextEngine::LayoutAt(const std::vector<Paragraph>& paragraphs,
                                const TextSettings& settings, Vector2 box, int size) {
    // Every family's metrics count, so that lines keep one height whatever script they hold.
    int ascent = 0, lineSkip = 0;
    for (size_t family = 0; family < _fonts.FamilyCount(); ++family) {
        if (TTF_Font* font = _fonts.Font(family, false, size)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            lineSkip = std::max(lineSkip, TTF_FontLineSkip(font));
        }
    }
    const float lineHeight = static_cast<float>(lineSkip) * settings.lineSpacing;
    const std::optional<float> wrapWidth =
        settings.wrap ? std::optional<float>(box.x) : std::nullopt;

    std::vector<std::vector<TextLayout::Run>> lines;
    std::vector<float> widths;
    for (const Paragraph& paragraph : paragraphs) {
        for (const auto& [begin, end] : Lines(paragraph, size, wrapWidth)) {
            lines.push_back(Pieces(paragraph, begin, end, size));
            float width = 0;
            for (const TextLayout::Run& piece : lines.back())
                width += piece.rect.width;
            widths.push_back(width);
        }
    }

    TextLayout layout;
    layout.fontSize = size;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = {widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end()),
                   lineHeight * static_cast<float>(lines.size())};
    const float top = Aligned(box.y - layout.size.y, static_cast<int>(settings.vertical));
    for (size_t k = 0; k < lines.size(); ++k) {
        float x = Aligned(box.x - widths[k], static_cast<int>(settings.horizontal));
        // Counted from the top for each line, so rounding does not add up: a line height of 37.5
        // puts lines at 0, 38, 75 and 113.
        const float baseline = std::round(top + lineHeight * static_cast<float>(k)) + ascent;
        for (TextLayout::Run& piece : lines[k]) {
            TTF_Font* font = _fonts.Font(piece.family, piece.bold, size);
            const float runAscent = font ? static_cast<float>(TTF_FontAscent(font)) : 0;
            piece.rect.x = x;
            // A font with a smaller ascent starts lower to share the baseline: 34 against a common
            // 40 puts its top 6 pixels down.
            piece.rect.y = baseline - runAscent;
            x += piece.rect.width;
            layout.runs.push_back(std::move(piece));
        }
    }
    return layout;
}

// `length` is in bytes and should end on a character boundary. The prefix is shaped afresh rather
// than summed from characters, and it bypasses the measuring cache.
float TextEngine::PrefixWidth(const TextLayout::Run& run, size_t length) {
    if (length >= run.text.size()) return run.rect.width;
    TTF_Font* font = _fonts.Font(run.family, run.bold, run.size);
    if (!font || length == 0) return 0;
    int w = 0, h = 0;
    TTF_SetFontScriptName(font, run.script);
    TTF_SizeUTF8(font, run.text.substr(0, length).c_str(), &w, &h);
    return static_cast<float>(w);
}

float TextEngine::CaretX(const TextLayout& layout, size_t index) {
    size_t start = 0;
    for (const TextLayout::Run& run : layout.runs) {
        // An index on the border of two runs counts as the end of the first. With runs of 3 and 4
        // bytes, 3 is the first run's right edge and 5 is two bytes into the second.
        if (index <= start + run.text.size()) return run.rect.x + PrefixWidth(run, index - start);
        start += run.text.size();
    }
    return layout.runs.empty() ? 0 : layout.runs.back().rect.XMax();
}

size_t TextEngine::CaretIndexAt(const TextLayout& layout, float x) {
    size_t nearest = 0, start = 0;
    float distance = std::numeric_limits<float>::infinity();
    for (const TextLayout::Run& run : layout.runs) {
        for (size_t at = 0; at <= run.text.size();) {
            size_t next = at;
            // Decode moves `next` past the character at `at`; if that is a mark, the place before
            // it is skipped. The end of the run is tested as well, and a tie keeps the earlier
            // place.
            if (at < run.text.size() && IsMark(Decode(run.text, next))) {
                at = next;
                continue;
            }
            if (const float d = std::abs(run.rect.x + PrefixWidth(run, at) - x); d < distance) {
                distance = d;
                nearest = start + at;
            }
            if (at == run.text.size()) break;
            at = next;
        }
        start += run.text.size();
    }
    return nearest;
}

void TextEngine::Submit(DrawList& list, const TextLayout& layout, const Affine2D& toTarget,
                        Color color, DrawList::State state) {
    const Color32 tint(color);
    for (const TextLayout::Run& run : layout.runs) {
        const Sprite* picture = _cache.Picture(run);
        // A run of spaces has no picture, but the layout has already moved the following runs
        // along by its width.
        if (!picture) continue;
        const float x0 = run.rect.x, y0 = run.rect.y;
        // The quad takes the picture's own size rather than the measured width, so the picture is
        // not stretched before `toTarget` applies.
        const float x1 = x0 + static_cast<float>(picture->size.x);
        const float y1 = y0 + static_cast<float>(picture->size.y);
        state.texture = picture->texture.get();
        list.AddQuad(state,
                     {toTarget.Apply({x0, y0}), toTarget.Apply({x1, y0}), toTarget.Apply({x1, y1}),
                      toTarget.Apply({x0, y1})},
                     DrawList::UvRect::Of(*picture), tint);
    }
}

}  // namespace engine
