/*
 * Draws one label that mixes Latin, Cyrillic and Thai text and checks it down to the pixels. The
 * text goes through Localized into the Text component, a frame is run and rendered, and then the
 * layout's runs are checked for font coverage and painted pixels.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "client/ui/Localized.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using Locales = Locale::Locales;

// The three locales' own names in one label, as the language list shows them: not keys, so
// the label shows them as written, drawn by the real text engine.
TEST_F(UiFixture, ALocalizedLabelDrawsEnglishRussianAndThaiGlyphs) {
    renderer.Resize({400, 100});
    engine::Canvas& canvas = AddCanvas();
    engine::RectTransform& box = AddRect(canvas.GetNode(), {{0, 0}, {1, 1}, {0, 1}, {}, {}});
    auto& text = box.GetNode().AddComponent<engine::Text>();
    text.SetFontSize(30);
    auto& label = box.GetNode().AddComponent<Localized>();
    std::string names;
    for (Locales locale : {Locales::English, Locales::Russian, Locales::Thai})
        names += (names.empty() ? "" : " ") + Locale::Translation(locale).LocaleName;
    label.SetKey(names);
    ASSERT_EQ(text.GetText(), "English Русский ไทย");

    Loop().RunFrame();
    renderer.RenderFrame();
    const engine::TextLayout& layout = text.Layout(1);
    std::set<std::string> scripts;
    for (const engine::TextLayout::Run& run : layout.runs) {
        scripts.insert(run.script);
        // Real glyphs of the run's font, no missing-glyph boxes.
        auto* codepoints = reinterpret_cast<char32_t*>(
            SDL_iconv_string("UTF-32LE", "UTF-8", run.text.c_str(), run.text.size() + 1));
        ASSERT_NE(codepoints, nullptr);
        for (const char32_t* c = codepoints; *c; ++c) {
            EXPECT_TRUE(renderer.Text().Fonts().Provides(run.family, run.bold, *c))
                << run.text << " U+" << std::hex << static_cast<unsigned>(*c);
        }
        SDL_free(codepoints);
        int lit = 0;
        for (int y = static_cast<int>(run.rect.y); y < static_cast<int>(run.rect.YMax()); ++y) {
            for (int x = static_cast<int>(run.rect.x); x < static_cast<int>(run.rect.XMax()); ++x)
                lit += renderer.ReadPixel(x, y).g > 128 ? 1 : 0;
        }
        // A run that has a place in the layout but was not painted would have too few bright
        // pixels.
        EXPECT_GT(lit, 30) << run.text;
    }
    // Several runs of one script count once, and a run of any other script would fail the
    // comparison.
    EXPECT_EQ(scripts, (std::set<std::string>{"Latn", "Cyrl", "Thai"}));
}
