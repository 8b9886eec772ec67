/*
 * Loads the safe area from a settings store holding no value, a good one and malformed ones,
 * checking the resulting area and whether a warning was logged, then checks that an unset area
 * follows the screen's size.
 */
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

class ScreenTest : public RenderFixture {
protected:
    // The safe area is static and would otherwise carry over into later tests.
    ~ScreenTest() override { engine::Screen::SetSafeArea(std::nullopt); }

    TemporaryDirectory directory;
    engine::SettingsStore settings{directory.Path()};
};

}  // namespace

TEST_F(ScreenTest, TheSafeAreaSettingIsFourNumbersElseTheWholeScreen) {
    struct Case {
        std::optional<std::string> value;
        engine::Rect area;
        bool warned;
    };
    const Case cases[] = {
        {std::nullopt, {0, 0, 100, 100}, false},   {"0 34 100 56.5", {0, 34, 100, 56.5f}, false},
        {"0 34 100", {0, 0, 100, 100}, true},      {"0 34 100 56 7", {0, 0, 100, 100}, true},
        {"top 34 100 56", {0, 0, 100, 100}, true},
    };
    // Order matters: nothing removes a stored value, so the case without one comes first, and the
    // malformed ones follow a good one to show that its area isn't kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("(none)"));
        if (c.value) settings.Set(engine::Screen::SafeAreaSetting, *c.value);
        engine::LogCapture log;
        engine::Screen::LoadSafeArea(settings);
        EXPECT_EQ(engine::Screen::SafeArea(), c.area);
        EXPECT_EQ(log.Count("safe area"), c.warned ? 1 : 0);
    }
    renderer.Resize({300, 200});
    engine::Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::Rect{0, 0, 300, 200})) << "follows the screen";
}
