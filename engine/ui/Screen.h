#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Rect.h"

namespace engine {

class SettingsStore;

// The size of the drawing surface in pixels and its safe area, the part that
// no cut-out or rounded corner hides. On desktop the safe area is a setting
// and defaults to the whole screen. Screen points count from the bottom left.
class Screen {
public:
    static int Width();
    static int Height();

    static Rect SafeArea();
    // Empty means the whole screen.
    static void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }
    // Takes the safe area from the setting SafeAreaSetting: "x y width height" in pixels
    // from the bottom left. Without it, or with a value that is not four numbers (logged),
    // the whole screen is safe.
    static void LoadSafeArea(const SettingsStore& settings);

    static constexpr std::string_view SafeAreaSetting = "Screen:SafeArea";

private:
    static inline std::optional<Rect> _safeArea;
};

}  // namespace engine
