#pragma once

namespace engine {

// The keys that text editing and the game's screens listen to.
enum class Key {
    Left,
    Right,
    Home,
    End,
    Backspace,
    Delete,
    Return,
    KeypadEnter,
    Escape,
};

}  // namespace engine
