/*
 * Answers size queries from the camera's screen size on each call, and keeps one optional safe
 * area for the process; while it is unset, the whole screen is worked out anew each time.
 */
#include "engine/ui/Screen.h"

#include <sstream>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"

namespace engine {

int Screen::Width() {
    return Camera::ScreenSize().x;
}

int Screen::Height() {
    return Camera::ScreenSize().y;
}

Rect Screen::SafeArea() {
    return _safeArea.value_or(
        Rect{0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
}

void Screen::LoadSafeArea(const SettingsStore& settings) {
    _safeArea.reset();
    const std::optional<std::string> value = settings.Get(SafeAreaSetting);
    if (!value) return;
    std::istringstream numbers(*value);
    Rect area;
    std::string rest;
    // The second read has to fail: "0 0 800 600 px" puts "px" into rest and is rejected, while
    // trailing spaces still pass.
    if (!(numbers >> area.x >> area.y >> area.width >> area.height) || (numbers >> rest)) {
        Log::Warning("The safe area \"" + *value +
                     "\" is not four numbers; using the whole screen");
        return;
    }
    _safeArea = area;
}

}  // namespace engine
