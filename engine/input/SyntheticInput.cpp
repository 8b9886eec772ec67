/*
 * Builds SDL mouse, key and text events and hands them to the input system, directly or through
 * SDL's queue. Gestures are composed of single steps: a click is a press and a release, a drag a
 * press, a run of moves and a release. Screen points are flipped to a top-left origin, which
 * InputSystem undoes on arrival. For a UI rectangle, the point comes from its world corners and
 * its canvas's camera.
 */
#include "engine/input/SyntheticInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Node.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Window coordinates: whole pixels from the top left.
void SetWindowPoint(Sint32& x, Sint32& y, Vector2 screen) {
    // Events built here name no window, so InputSystem scales them by 1 and pixels serve as
    // points. Rounding can shift a point by up to half a pixel.
    x = static_cast<Sint32>(std::lround(screen.x));
    y = static_cast<Sint32>(std::lround(Screen::Height() - screen.y));
}

SDL_Event Button(Uint32 type, Vector2 screen, Uint8 clicks = 1) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    SetWindowPoint(event.button.x, event.button.y, screen);
    return event;
}

// The inverse of KeyOf in the input system; a new key needs a case in both.
SDL_Keycode KeycodeOf(Key key) {
    switch (key) {
        case Key::Left:
            return SDLK_LEFT;
        case Key::Right:
            return SDLK_RIGHT;
        case Key::Home:
            return SDLK_HOME;
        case Key::End:
            return SDLK_END;
        case Key::Backspace:
            return SDLK_BACKSPACE;
        case Key::Delete:
            return SDLK_DELETE;
        case Key::Return:
            return SDLK_RETURN;
        case Key::KeypadEnter:
            return SDLK_KP_ENTER;
        case Key::Escape:
            return SDLK_ESCAPE;
        case Key::A:
            return SDLK_a;
        case Key::C:
            return SDLK_c;
        case Key::V:
            return SDLK_v;
        case Key::X:
            return SDLK_x;
    }
    return SDLK_UNKNOWN;
}

}  // namespace

// SDL_PushEvent copies the event, so a local one may be passed. Any result but 1, filtered or
// failed, falls through to direct handling.
void SyntheticInput::Deliver(const SDL_Event& event) {
    // Without SDL's events running, the queue takes nothing: the event goes at once.
    if (_delivery == Delivery::EventQueue && SDL_PushEvent(const_cast<SDL_Event*>(&event)) == 1)
        return;
    _input.HandleEvent(event);
}

void SyntheticInput::Move(Vector2 screen) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    SetWindowPoint(event.motion.x, event.motion.y, screen);
    Deliver(event);
}

void SyntheticInput::Press(Vector2 screen) {
    Deliver(Button(SDL_MOUSEBUTTONDOWN, screen));
}

void SyntheticInput::Release(Vector2 screen) {
    Deliver(Button(SDL_MOUSEBUTTONUP, screen));
}

void SyntheticInput::Click(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void SyntheticInput::DoubleClick(Vector2 screen) {
    Click(screen);
    // The count of 2 reaches handlers as clickCount.
    Deliver(Button(SDL_MOUSEBUTTONDOWN, screen, 2));
    Deliver(Button(SDL_MOUSEBUTTONUP, screen, 2));
}

void SyntheticInput::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // At least one step keeps the division valid and makes the last move land on `to`: 0 to 100 in
    // 5 steps visits 20, 40, 60, 80 and 100.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i)
        Move(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
}

// Sends only the key going down, and no text even for a letter; Type does that.
void SyntheticInput::PressKey(Key key, KeyModifiers modifiers) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = KeycodeOf(key);
    event.key.keysym.mod = static_cast<Uint16>((modifiers.shift ? KMOD_LSHIFT : KMOD_NONE) |
                                               (modifiers.control ? KMOD_LCTRL : KMOD_NONE));
    Deliver(event);
}

void SyntheticInput::Type(std::string_view text) {
    // A text event holds a few bytes: send the text in pieces that end between characters.
    constexpr size_t capacity = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    while (!text.empty()) {
        size_t length = std::min(text.size(), capacity);
        // Steps back while the next piece would start with a UTF-8 continuation byte. With a
        // capacity of 31, a two-byte character at bytes 30 and 31 moves whole into the next piece.
        while (length < text.size() && length > 0 && (text[length] & 0xC0) == 0x80)
            --length;
        // A run of continuation bytes alone would shrink the piece to nothing; taking a full one
        // keeps the loop advancing.
        if (length == 0) length = std::min(text.size(), capacity);
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text.data(), length);
        Deliver(event);
        text.remove_prefix(length);
    }
}

Vector2 SyntheticInput::ScreenPointOf(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = rect.GetNode().GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // Without a camera, world coordinates are taken as screen pixels.
    if (!camera) return {centre.x, centre.y};
    const Vector3 screen = camera->WorldToScreenPoint(centre);
    return {screen.x, screen.y};
}

void SyntheticInput::Click(const RectTransform& rect) {
    Click(ScreenPointOf(rect));
}

}  // namespace engine
