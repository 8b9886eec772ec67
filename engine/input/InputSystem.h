#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Rect.h"

union SDL_Event;

namespace engine {

class InputField;
class Node;

// Turns mouse, touch and keys into events on the game's objects: the pointer reaches the
// topmost UI raycast target under it, else the topmost sprite hit area, and its handlers up
// the hierarchy; the keyboard goes to the focused input field. One exists at a time.
class InputSystem {
public:
    // In screen pixels.
    static constexpr float DefaultDragThreshold = 10;

    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();
    static bool Exists() { return _current != nullptr; }

    // Takes a window event: the left mouse button, the first finger down, keys and text.
    void HandleEvent(const SDL_Event& event);

    // Screen points are pixels from the bottom left. Moves send exit and enter as the object
    // under the pointer changes, and drag events once a held pointer passes the threshold.
    void PointerMoved(Vector2 screen);
    // Down (and later up and drag) go to the object pressed; a press focuses an input field.
    // `clicks` counts the presses in quick succession at one place, as the system tells them.
    void PointerPressed(Vector2 screen, int clicks = 1);
    // A click when released over the object pressed, without having passed the threshold.
    void PointerReleased(Vector2 screen);
    // The pointer is gone (a touch lifted, the mouse left the window): it is over nothing.
    void PointerLeft();
    void KeyPressed(Key key, KeyModifiers modifiers = {});
    void TextEntered(std::string_view text);

    Vector2 PointerPosition() const { return _data.position; }
    bool PointerHeld() const { return _held; }
    // Whether the key went down since the last frame was drawn.
    bool KeyWentDown(Key key) const { return _keysDown.contains(key); }

    InputField* Focused() const { return _focused.Get(); }
    // Gives the keyboard focus to the field, or to none, and turns text input on or off.
    void SetFocus(InputField* field);
    // What turns the platform's text input (the on-screen keyboard, the input method) on as a
    // field takes the focus, with the field's rectangle in screen pixels, and off as the focus
    // goes: SDL's by default.
    void SetTextInputSwitches(std::function<void(Rect)> start, std::function<void()> stop);

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // What the pointer reaches at that screen point: the topmost UI raycast target, else the
    // topmost sprite hit area.
    static Node* Raycast(Vector2 screen);

private:
    void UpdateHover(Node* hit);
    Vector2 ToScreen(unsigned int windowId, float x, float y) const;

    static inline InputSystem* _current = nullptr;
    PointerEventData _data;
    bool _held = false;
    bool _movedBeyondThreshold = false;
    // From the object hit up to its root.
    std::vector<Handle<Node>> _hovered;
    Handle<InputField> _focused;
    std::function<void(Rect)> _startTextInput;
    std::function<void()> _stopTextInput;
    float _dragThreshold = DefaultDragThreshold;
    Handle<Node> _click;
    std::optional<int64_t> _finger;
    std::set<Key> _keysDown;
    Subscription _frameDrawn;
};

}  // namespace engine
