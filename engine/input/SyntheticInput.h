#pragma once

#include <string_view>

#include "engine/core/math/Vector2.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

class InputSystem;
class RectTransform;

// Plays the part of the player for tests and the bot: mouse, key and text
// events made up at screen points (pixels from the bottom left) and fed
// through the same window-event path as the real ones.
class SyntheticInput {
public:
    // How the events reach the input system.
    enum class Delivery {
        // As each call is made.
        Immediate,
        // Through SDL's event queue, taken with the window's own events before the next frame,
        // where a player's presses come in.
        EventQueue,
    };

    explicit SyntheticInput(InputSystem& input, Delivery delivery = Delivery::Immediate)
        : _input(input), _delivery(delivery) {}

    void Move(Vector2 screen);
    void Press(Vector2 screen);
    void Release(Vector2 screen);
    void Click(Vector2 screen);
    // A click at the middle of a UI rectangle, where its canvas's camera shows it.
    void Click(const RectTransform& rect);
    // The screen point at the middle of a UI rectangle.
    static Vector2 ScreenPointOf(const RectTransform& rect);
    // Two clicks in quick succession, as the system reports a double click.
    void DoubleClick(Vector2 screen);
    // Presses at `from`, moves to `to` in even steps and releases there.
    void Drag(Vector2 from, Vector2 to, int steps = 5);
    void PressKey(Key key, KeyModifiers modifiers = {});
    void Type(std::string_view text);

private:
    void Deliver(const SDL_Event& event);

    InputSystem& _input;
    Delivery _delivery;
};

}  // namespace engine
