#include "client/battle/view/Rearrange.h"

#include "engine/ui/Screen.h"

void Rearrange::RearrangeAll() {}

void Rearrange::LateUpdate() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width == _screenWidth && height == _screenHeight) return;
    _screenWidth = width;
    _screenHeight = height;
    RearrangeAll();
}
