#pragma once

// When a sprite animation controller plays: at once and in a loop, once per click on its
// object, or once per command.
enum class AnimType {
    Automatic = 0,
    ByClick = 1,
    ByCommand = 2,
};
