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
    // Letters that make editing commands with Control: select all, copy, paste, cut.
    A,
    C,
    V,
    X,
};

// The modifier keys held with a key. Control stands for Command on a Mac as well.
struct KeyModifiers {
    bool shift = false;
    bool control = false;
};

}  // namespace engine
