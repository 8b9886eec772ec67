/*
 * Turns strings into laid-out text and checks the result on three levels: the runs and sizes of a
 * TextLayout, the pictures the cache renders for them, and the pixels that reach the frame. A
 * probe component submits a layout to the overlay, so pixel checks need a rendered frame after the
 * probe is set up. Caret tests go from a byte index to an x and back. Positions in text are UTF-8
 * byte offsets while scripts and marks are judged by code point, so a small decoder links the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextEngine.h"
#include "tests/engine/render/RenderFixture.h"

using engine::TextLayout;
using engine::TextSettings;

namespace {

// Expects well-formed UTF-8, since each lead byte alone decides how far the loop reads and steps
// on.
std::vector<char32_t> Codepoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // Continuation bytes after the lead: none for 0x41, one for 0xD0, two for 0xE0, three for
        // 0xF0.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask strips the length bits: 0x1F, 0x0F or 0x07 for one, two or three extra bytes.
        // For the bytes E0 B8 AA the lead leaves 0, B8 makes it 0x38, and AA makes it 0x0E2A.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

// How many times each file is open in this process.
std::map<std::string, int> OpenFiles() {
    std::map<std::string, int> open;
    // Linux shows every open descriptor here as a symbolic link, so a file opened twice gives two
    // links to one target and counts 2.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        // A descriptor can be closed between listing and reading; the error code form skips such a
        // link instead of throwing.
        if (!error) ++open[target.string()];
    }
    return open;
}

// These are vowel signs and tone marks drawn on the consonant before them, so neither a line nor a
// caret place may begin with one. Vowels written before their consonant, such as U+0E40, are
// outside the ranges.
bool IsThaiMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

// Draws one laid-out text over the screen with its box's top left at a pixel.
class TextProbe : public engine::Drawable {
public:
    TextLayout layout;
    engine::Vector2 topLeft;
    engine::Color color;

    void Submit(engine::DrawList&, const engine::Camera&) override {}
    // The transform passed in is ignored and only topLeft moves the text, so one layout unit is
    // one pixel and LitPixels can read a run's rectangle directly.
    void SubmitOverlay(engine::DrawList& list, const engine::Affine2D&) override {
        engine::Renderer::Current().Text().Submit(
            list, layout, engine::Affine2D::Translation(topLeft), color, {});
    }
};

}  // namespace

// A 400 × 200 frame and a probe that draws white text from pixel (10, 10).
class TextTest : public RenderFixture {
protected:
    TextTest() { renderer.Resize({400, 200}); }

    engine::TextEngine& Text() { return renderer.Text(); }
    // The default box is the frame less 10 pixels on every side, which matches the probe's offset.
    TextLayout Layout(const std::string& text, TextSettings settings = {},
                      engine::Vector2 box = {380, 180}) {
        return Text().Layout(text, settings, box);
    }
    // Hands back a reference so that a test can change the colour or the layout between two
    // frames.
    TextProbe& Probe(const TextLayout& layout) {
        auto& probe = TestScene().AddRoot("Probe").AddComponent<TextProbe>();
        probe.layout = layout;
        probe.topLeft = {10, 10};
        return probe;
    }
    // Pixels lit inside the run's rectangle as the probe drew it.
    int LitPixels(const TextLayout::Run& run) const {
        // Run rectangles are relative to the layout box, hence the 10 added for the probe's place.
        // Green above 128 counts white and yellow text alike.
        int lit = 0;
        for (int y = static_cast<int>(run.rect.y); y < static_cast<int>(run.rect.YMax()); ++y) {
            for (int x = static_cast<int>(run.rect.x); x < static_cast<int>(run.rect.XMax()); ++x)
                lit += renderer.ReadPixel(10 + x, 10 + y).g > 128 ? 1 : 0;
        }
        return lit;
    }
};

TEST_F(TextTest, MixedScriptsSplitIntoRunsOfFontsThatHaveTheirGlyphsAndAllDraw) {
    TextSettings settings;
    settings.size = 24;
    const TextLayout layout = Layout("Hello Привет สวัสดีครับ", settings);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_STREQ(layout.runs[0].script, "Latn");
    EXPECT_STREQ(layout.runs[1].script, "Cyrl");
    EXPECT_STREQ(layout.runs[2].script, "Thai");
    // Latin and Cyrillic share a family, while Thai has to come from another one. The space before
    // the Thai word is not part of the Thai run.
    EXPECT_EQ(layout.runs[0].family, layout.runs[1].family);
    EXPECT_NE(layout.runs[1].family, layout.runs[2].family);
    EXPECT_EQ(layout.runs[2].text, "สวัสดีครับ");

    Probe(layout);
    renderer.RenderFrame();
    // Carries the right edge of the last run. The comparison is exact, so no gap or rounding may
    // come in between two runs.
    float x = 0;
    for (const TextLayout::Run& run : layout.runs) {
        for (char32_t c : Codepoints(run.text))
            EXPECT_TRUE(Text().Fonts().Provides(run.family, run.bold, c)) << run.text;
        // One after the other on one baseline.
        EXPECT_EQ(run.rect.x, x);
        x = run.rect.XMax();
        EXPECT_GT(LitPixels(run), 20) << run.text;
    }
}

TEST_F(TextTest, LabelIsRenderedOnceAndAgainOnlyWhenItsTextChanges) {
    auto& probe = Probe(Layout("Score 12"));
    renderer.RenderFrame();
    // Later counts are compared with this one, as the number of pictures the first label takes is
    // left open.
    const int first = Text().Cache().RenderCount();
    EXPECT_GT(first, 0);
    // Colour is applied when drawing and is no part of what the cache keeps, so two yellow frames
    // render nothing new.
    probe.color = {1, 1, 0};
    renderer.RenderFrame();
    renderer.RenderFrame();
    EXPECT_EQ(Text().Cache().RenderCount(), first);

    // A new text goes into the page already sent to the renderer, and shows.
    probe.layout = Layout("Score 13");
    renderer.RenderFrame();
    EXPECT_EQ(Text().Cache().RenderCount(), first + 1);
    // The probe is still yellow here, and yellow has full green, which is what LitPixels looks at.
    EXPECT_GT(LitPixels(probe.layout.runs[0]), 20);
}

TEST_F(TextTest, BoldMarkupMakesBoldRunsAndIsNotDrawn) {
    const TextLayout layout = Layout("<b>Bold</b> and plain");
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[0].text, "Bold");
    EXPECT_TRUE(layout.runs[0].bold);
    EXPECT_EQ(layout.runs[1].text, " and plain");
    EXPECT_FALSE(layout.runs[1].bold);
    // Shows that the bold face is really used and not just flagged. The comparison holds only
    // while 32 is the size that default settings lay text out at.
    EXPECT_GT(layout.runs[0].rect.width, Text().Measure("Bold", 32).x);

    TextSettings plain;
    plain.richText = false;
    const TextLayout typed = Layout("<b>x</b>", plain);
    ASSERT_EQ(typed.runs.size(), 1u);
    EXPECT_EQ(typed.runs[0].text, "<b>x</b>");
}

TEST_F(TextTest, WrappedLinesFitTheWidthAndKeepEveryWordInOrder) {
    TextSettings settings;
    settings.size = 20;
    settings.wrap = true;
    const std::string text = "one two three four five six seven";
    const TextLayout layout = Layout(text, settings, {90, 400});
    EXPECT_GT(layout.lineCount, 2);
    std::string joined;
    for (const TextLayout::Run& run : layout.runs) {
        EXPECT_LE(run.rect.XMax(), 90);
        // The space at which a line breaks is in neither run, so it is put back here to compare
        // with the whole text.
        joined += (joined.empty() ? "" : " ") + run.text;
    }
    EXPECT_EQ(joined, text);
    // Each line one line height below the one before it; the block as tall as its lines.
    const float lineHeight = Text().Measure("one", 20).y;
    // Runs on one line share their top and fall together in the set. Four lines would span three
    // line heights from first top to last but make a block four high.
    std::set<float> tops;
    for (const TextLayout::Run& run : layout.runs)
        tops.insert(run.rect.y);
    ASSERT_EQ(tops.size(), static_cast<size_t>(layout.lineCount));
    EXPECT_FLOAT_EQ(*tops.rbegin() - *tops.begin(), (layout.lineCount - 1) * lineHeight);
    EXPECT_FLOAT_EQ(layout.size.y, layout.lineCount * lineHeight);
}

TEST_F(TextTest, ThaiWithoutSpacesBreaksBetweenCharactersButNotBeforeAMark) {
    TextSettings settings;
    settings.size = 20;
    settings.wrap = true;
    const std::string text = "สวัสดีครับยินดีต้อนรับ";
    const TextLayout layout = Layout(text, settings, {50, 400});
    EXPECT_GT(layout.lineCount, 2);
    std::string joined;
    for (const TextLayout::Run& run : layout.runs) {
        EXPECT_FALSE(IsThaiMark(Codepoints(run.text).front())) << run.text;
        // Nothing is dropped at a break without a space, so the pieces join up with no separator.
        joined += run.text;
    }
    EXPECT_EQ(joined, text);
}

struct AlignmentCase {
    TextSettings::Horizontal horizontal;
    TextSettings::Vertical vertical;
    float x;  // share of the spare width before the line
    float y;  // share of the spare height above the block
};

TEST_F(TextTest, AlignmentPlacesTheBlockInItsBox) {
    const AlignmentCase cases[] = {
        {TextSettings::Horizontal::Left, TextSettings::Vertical::Top, 0, 0},
        {TextSettings::Horizontal::Center, TextSettings::Vertical::Middle, 0.5f, 0.5f},
        {TextSettings::Horizontal::Right, TextSettings::Vertical::Bottom, 1, 1},
    };
    const engine::Vector2 box{300, 120};
    // A run's top need not be 0 even in a block aligned to the top, so the default layout gives
    // the zero point and only the shift is compared.
    const float topY = Layout("Hi", {}, box).runs[0].rect.y;
    for (const AlignmentCase& c : cases) {
        TextSettings settings;
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        const TextLayout layout = Layout("Hi", settings, box);
        EXPECT_NEAR(layout.runs[0].rect.x, (box.x - layout.size.x) * c.x, 0.5f);
        EXPECT_NEAR(layout.runs[0].rect.y - topY, (box.y - layout.size.y) * c.y, 0.5f);
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    TextSettings settings;
    settings.wrap = true;
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 60;
    const engine::Vector2 box{150, 60};
    const TextLayout fitted = Layout("The quick brown fox jumps over the lazy dog", settings, box);
    EXPECT_GT(fitted.fontSize, settings.minSize);
    EXPECT_LT(fitted.fontSize, settings.maxSize);
    EXPECT_LE(fitted.size.x, box.x);
    EXPECT_LE(fitted.size.y, box.y);

    settings.bestFit = false;
    // One size up, set without best fit, must overflow in width or height; otherwise the search
    // stopped too early.
    settings.size = fitted.fontSize + 1;
    const TextLayout larger = Layout("The quick brown fox jumps over the lazy dog", settings, box);
    EXPECT_TRUE(larger.size.x > box.x || larger.size.y > box.y);

    settings.bestFit = true;
    // The limits win over the box: 60 in a huge one, and 8 even where 8 does not fit.
    EXPECT_EQ(Layout("Hi", settings, {1000, 1000}).fontSize, settings.maxSize);
    EXPECT_EQ(Layout("Far too long to fit at any size", settings, {20, 5}).fontSize,
              settings.minSize);
}

TEST_F(TextTest, EachFaceIsOpenedOnceWhateverSizesTheTextUses) {
    const std::string text =
        "Score <b>12</b> \u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 <b>\u0E04\u0E30</b>";
    const engine::Vector2 at20 = Text().Measure(text, 20);
    // Read after the first Measure, because measuring is what opens the faces. Each family has at
    // most a regular and a bold one, hence the bound of two per family.
    const size_t faces = Text().Fonts().OpenFaces();
    EXPECT_GE(faces, 3u);
    EXPECT_LE(faces, 2 * Text().Fonts().FamilyCount());
    for (int size = 8; size <= 48; ++size)
        Text().Measure(text, size);
    EXPECT_EQ(Text().Fonts().OpenFaces(), faces);
    // No font file is held open more than once.
    for (const auto& [file, count] : OpenFiles()) {
        if (file.find("fonts") != std::string::npos) EXPECT_EQ(count, 1) << file;
    }
    // The one face gives each size its own metrics, back and forth.
    const engine::Vector2 at40 = Text().Measure(text, 40);
    EXPECT_GT(at40.x, 1.8f * at20.x);
    EXPECT_GT(at40.y, 1.8f * at20.y);
    // Sizes up to 48 were set on the same faces in between, so an equal result shows that the size
    // is put back for each use.
    EXPECT_EQ(Text().Measure(text, 20), at20);
}

TEST_F(TextTest, MeasureCountsLinesAndTheWidestOne) {
    const engine::Vector2 one = Text().Measure("wide line", 20);
    const engine::Vector2 two = Text().Measure("wide line\nab", 20);
    EXPECT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    // An empty text has no height either, not the height of one line.
    EXPECT_EQ(Text().Measure("", 20), engine::Vector2(0, 0));
}

TEST_F(TextTest, FullCacheEmptiesThePageUsedLongestAgoButNeverOneInUseThisFrame) {
    // Pages hold one run of this size each; the budget is one page.
    engine::TextCache cache(Text().Fonts(), {128, 32}, 1);
    TextSettings settings;
    settings.size = 20;
    const TextLayout::Run a = Layout("AAAAA", settings).runs[0];
    const TextLayout::Run b = Layout("BBBBB", settings).runs[0];
    // Guards the premise: two such runs side by side need more than the 128 columns of a page.
    ASSERT_GT(a.rect.width * 2, 128);

    cache.Picture(a);
    cache.BeginFrame();
    cache.Picture(b);
    EXPECT_EQ(cache.PageCount(), 1u);
    EXPECT_EQ(cache.RenderCount(), 2);
    // A was dropped for B; B is in use this frame, so A gets a page of its own.
    const engine::Sprite* again = cache.Picture(a);
    EXPECT_EQ(cache.RenderCount(), 3);
    EXPECT_EQ(cache.PageCount(), 2u);
    // Both pictures are still held, so asking for B again renders nothing. The budget of one page
    // gives way rather than a picture of this frame being overwritten.
    EXPECT_NE(again->texture, cache.Picture(b)->texture);
    EXPECT_EQ(cache.RenderCount(), 3);
}

TEST_F(TextTest, CaretPlacesRunAcrossScriptsAndNeverSplitAThaiCluster) {
    TextSettings settings;
    settings.size = 24;
    // With markup off, byte indices in the layout are those of the string.
    settings.richText = false;
    const std::string text = "Hi ที่นี่ ok";
    const TextLayout layout = Layout(text, settings);
    ASSERT_GE(layout.runs.size(), 2u);

    // Every character boundary, and whether a caret may stand there.
    std::vector<std::pair<size_t, bool>> boundaries;
    // The Thai part starts at byte 3 with three bytes a character: carets may stand at 3, 12 and
    // 21, but not at 6, 9, 15 or 18, where marks begin.
    size_t at = 0;
    for (char32_t c : Codepoints(text)) {
        boundaries.emplace_back(at, !IsThaiMark(c));
        at += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    boundaries.emplace_back(text.size(), true);

    float previous = -1;
    for (const auto& [index, allowed] : boundaries) {
        const float x = Text().CaretX(layout, index);
        // Not strictly greater, because an index inside a cluster may share its x with a
        // neighbour.
        EXPECT_GE(x, previous) << index;
        previous = x;
        if (!allowed) continue;
        EXPECT_EQ(Text().CaretIndexAt(layout, x), index) << "a caret place finds itself";
    }
    EXPECT_EQ(Text().CaretX(layout, text.size()), layout.size.x);
    // Sweeps from left of the text to right of it, so points beyond either end must also give a
    // place where a caret may stand.
    for (float x = -5; x < layout.size.x + 5; x += 1) {
        const size_t index = Text().CaretIndexAt(layout, x);
        const auto found = std::find(boundaries.begin(), boundaries.end(), std::pair{index, true});
        EXPECT_NE(found, boundaries.end()) << "at x " << x << ": " << index;
    }
}
