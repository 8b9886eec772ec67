/*
 * Translates SDL events into pointer, key and text calls, finds the node under the pointer and
 * calls the handler interfaces on it or its ancestors. HandleEvent converts positions to screen
 * pixels from the bottom left; PointerPressed and PointerReleased both run PointerMoved first, so
 * hit and hover are current before they act. One PointerEventData is passed to the handlers and
 * carries the press and drag targets from press to release. Nodes are held as handles and tested
 * before use, because a handler may destroy them.
 */
#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/input/HitArea.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// A disabled handler does not count, so HandlerOf goes on to the parent rather than stop at a node
// where Send would call nothing.
template <typename Handler>
bool Handles(const Node& node) {
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component* component = node.ComponentAt(i);
        if (component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component)) return true;
    }
    return false;
}

// The object itself or its nearest parent with an enabled handler of the kind.
template <typename Handler>
Node* HandlerOf(Node* node) {
    for (; node; node = node->Parent()) {
        if (node->ActiveInHierarchy() && Handles<Handler>(*node)) return node;
    }
    return nullptr;
}

// Tells every enabled handler of the kind on the node; handlers may change the tree.
template <typename Handler>
void Send(const Handle<Node>& node, void (Handler::*method)(PointerEventData&),
          PointerEventData& data) {
    if (!node) return;
    // The components are gathered as handles before the first call, since a handler that adds or
    // removes components would shift the indexes.
    std::vector<Handle<Component>> components;
    for (size_t i = 0; i < node->ComponentCount(); ++i)
        components.emplace_back(node->ComponentAt(i));
    for (const auto& component : components) {
        // Tested just before each call: an earlier handler may have destroyed or disabled this
        // one.
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.Get())) (handler->*method)(data);
    }
}

// The nearest field at or above the node decides. If it is not interactable the result is null,
// and no field further up is tried.
InputField* FieldOf(Node* node) {
    for (; node; node = node->Parent()) {
        if (auto* field = node->GetComponent<InputField>()) {
            return field->IsInteractable() ? field : nullptr;
        }
    }
    return nullptr;
}

// Keys not listed give nullopt and HandleEvent drops them; typed characters arrive separately as
// SDL_TEXTINPUT.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::KeypadEnter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_a:
            return Key::A;
        case SDLK_c:
            return Key::C;
        case SDLK_v:
            return Key::V;
        case SDLK_x:
            return Key::X;
        default:
            return std::nullopt;
    }
}

// Screen pixels per window point: a window may count in points larger than pixels.
Vector2 PixelsPerPoint(SDL_Window* window) {
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // With no window or an empty one, points count as pixels, which also avoids a division by
    // zero. A 1600 pixel screen in an 800 point window gives 2.
    if (w <= 0 || h <= 0) return {1, 1};
    return {static_cast<float>(Screen::Width()) / static_cast<float>(w),
            static_cast<float>(Screen::Height()) / static_cast<float>(h)};
}

void StartSdlTextInput(Rect screen) {
    // The input method wants the field in window points from the top left.
    const Vector2 scale = PixelsPerPoint(SDL_GetKeyboardFocus());
    const auto points = [](float pixels, float perPoint) {
        return static_cast<int>(std::lround(pixels / perPoint));
    };
    // The top edge becomes the y origin: YMax 500 on a screen 600 high is 100 pixels down, or 50
    // points at scale 2.
    SDL_Rect area{points(screen.x, scale.x),
                  points(static_cast<float>(Screen::Height()) - screen.YMax(), scale.y),
                  points(screen.width, scale.x), points(screen.height, scale.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace

InputSystem::InputSystem() : _startTextInput(StartSdlTextInput), _stopTextInput(SDL_StopTextInput) {
    // Thrown before _current is set, and a failed constructor runs no destructor, so the existing
    // system stays registered.
    if (_current) throw std::logic_error("only one input system can exist at a time");
    _current = this;
    if (Runtime::Exists()) {
        // KeyWentDown reads this set, so a key counts as pressed until the loop's Render event
        // empties it.
        _frameDrawn = Runtime::Current().Loop().Render.Subscribe([this] { _keysDown.clear(); });
    }
}

InputSystem::~InputSystem() {
    _current = nullptr;
}

InputSystem& InputSystem::Current() {
    if (!_current) throw std::logic_error("no input system exists");
    return *_current;
}

Node* InputSystem::Raycast(Vector2 screen) {
    // UI wins over world objects; hit areas are tried only when no UI target is found.
    if (Node* ui = GraphicRaycaster::Raycast(screen)) return ui;
    return HitArea::Raycast(screen);
}

Vector2 InputSystem::ToScreen(unsigned int windowId, float x, float y) const {
    // Window coordinates count from the top left.
    const Vector2 scale = PixelsPerPoint(SDL_GetWindowFromID(windowId));
    // At scale 2 on a screen 800 high, y 100 becomes 800 - 200 = 600.
    return {x * scale.x, static_cast<float>(Screen::Height()) - y * scale.y};
}

void InputSystem::HandleEvent(const SDL_Event& event) {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as mouse events under this id; the finger cases handle
            // touches, so taking both would count them twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            PointerMoved(ToScreen(event.motion.windowID, static_cast<float>(event.motion.x),
                                  static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) break;
            const Vector2 at = ToScreen(button.windowID, static_cast<float>(button.x),
                                        static_cast<float>(button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                PointerPressed(at, std::max<int>(button.clicks, 1));
            } else {
                PointerReleased(at);
            }
            break;
        }
        case SDL_FINGERDOWN:
            // Later fingers are ignored until the tracked one lifts.
            if (_finger) break;
            _finger = event.tfinger.fingerId;
            // Finger positions run from 0 to 1 across the window, so y 0.25 on a screen 800 high
            // gives 600.
            PointerPressed({event.tfinger.x * width, height - event.tfinger.y * height});
            break;
        case SDL_FINGERMOTION:
            if (_finger != event.tfinger.fingerId) break;
            PointerMoved({event.tfinger.x * width, height - event.tfinger.y * height});
            break;
        case SDL_FINGERUP:
            if (_finger != event.tfinger.fingerId) break;
            _finger.reset();
            PointerReleased({event.tfinger.x * width, height - event.tfinger.y * height});
            // A lifted finger hovers over nothing, so the exit events follow the release.
            PointerLeft();
            break;
        case SDL_WINDOWEVENT:
            // While the button is held, leaving the window keeps the hover as it is.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !_held) PointerLeft();
            break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym.sym)) {
                const Uint16 mod = event.key.keysym.mod;
                KeyPressed(*key, {.shift = (mod & KMOD_SHIFT) != 0,
                                  .control = (mod & (KMOD_CTRL | KMOD_GUI)) != 0});
            }
            break;
        case SDL_TEXTINPUT:
            TextEntered(event.text.text);
            break;
        default:
            break;
    }
}

// Compares the old and new chains from hit to root, so ancestors common to both hear nothing.
// Moving from A to its sibling B sends exit to A and enter to B, but nothing to their parent.
// Exits go out before enters, and children come before parents in both.
void InputSystem::UpdateHover(Node* hit) {
    std::vector<Handle<Node>> chain;
    for (Node* node = hit; node; node = node->Parent())
        chain.emplace_back(node);
    const auto contains = [](const std::vector<Handle<Node>>& nodes, const Handle<Node>& node) {
        return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
    };
    // Stored before any handler runs, so a nested call compares against the new chain.
    const std::vector<Handle<Node>> left = std::exchange(_hovered, chain);
    _data.pointerEnter = hit;
    for (const auto& node : left) {
        if (node && !contains(chain, node)) Send(node, &IPointerExitHandler::OnPointerExit, _data);
    }
    for (const auto& node : chain) {
        if (node && !contains(left, node)) Send(node, &IPointerEnterHandler::OnPointerEnter, _data);
    }
}

void InputSystem::PointerMoved(Vector2 screen) {
    // The delta needs the old position, so it is taken before the position is replaced.
    _data.delta = screen - _data.position;
    _data.position = screen;
    Node* hit = Raycast(screen);
    _data.pointerCurrentRaycast = hit;
    UpdateHover(hit);
    if (!_held) return;
    // Squared lengths are compared: at the default threshold of 10, a move of (6, 8) gives 100 and
    // just passes. The flag stays set until the next press, so coming back to the start does not
    // make a click.
    if (!_movedBeyondThreshold &&
        (screen - _data.pressPosition).SqrMagnitude() >= _dragThreshold * _dragThreshold) {
        _movedBeyondThreshold = true;
        // The flag above is set even with nothing to drag, so a long move still rules out a click.
        if (_data.pointerDrag) {
            _data.dragging = true;
            Send(_data.pointerDrag, &IBeginDragHandler::OnBeginDrag, _data);
        }
    }
    // The move that begins a drag also sends OnDrag, with the delta of that move alone.
    if (_data.dragging && _data.delta != Vector2()) {
        Send(_data.pointerDrag, &IDragHandler::OnDrag, _data);
    }
}

void InputSystem::PointerPressed(Vector2 screen, int clicks) {
    // Mouse and touch share one held state, so a press from one is ignored while the other is
    // down.
    if (_held) return;
    // _held is still false here, so this updates only position, hit and hover.
    PointerMoved(screen);
    _held = true;
    _data.clickCount = clicks;
    _movedBeyondThreshold = false;
    _data.pressPosition = screen;
    _data.dragging = false;
    Node* hit = _data.pointerCurrentRaycast.Get();
    // Focus moves before the down handlers run; a press away from any usable field clears it.
    SetFocus(FieldOf(hit));

    Node* down = HandlerOf<IPointerDownHandler>(hit);
    _click = HandlerOf<IPointerClickHandler>(hit);
    // Without a down handler the click target takes the press, so it can still receive
    // OnPointerUp.
    _data.pointerPress = down ? down : _click.Get();
    _data.pointerDrag = HandlerOf<IDragHandler>(hit);
    if (down) Send(Handle<Node>(down), &IPointerDownHandler::OnPointerDown, _data);
}

void InputSystem::PointerReleased(Vector2 screen) {
    // Runs while still held, so the last stretch can begin or continue a drag before the up event.
    PointerMoved(screen);
    if (!_held) return;
    _held = false;
    Send(_data.pointerPress, &IPointerUpHandler::OnPointerUp, _data);
    // The click handlers are compared, not the nodes hit: pressing one child of a button and
    // releasing over another still clicks the button.
    const Handle<Node> clicked = HandlerOf<IPointerClickHandler>(_data.pointerCurrentRaycast.Get());
    if (!_movedBeyondThreshold && _click && clicked == _click) {
        Send(_click, &IPointerClickHandler::OnPointerClick, _data);
    }
    // Cleared only after OnEndDrag, so that handler still sees dragging and its targets set.
    if (_data.dragging) Send(_data.pointerDrag, &IEndDragHandler::OnEndDrag, _data);
    _data.dragging = false;
    _data.pointerPress = {};
    _data.pointerDrag = {};
    _click = {};
}

// Only the hover ends here; a press in progress keeps its targets.
void InputSystem::PointerLeft() {
    _data.pointerCurrentRaycast = {};
    UpdateHover(nullptr);
}

void InputSystem::KeyPressed(Key key, KeyModifiers modifiers) {
    // Recorded whether or not a field has the focus.
    _keysDown.insert(key);
    if (InputField* field = Focused()) field->ProcessKey(key, modifiers);
}

void InputSystem::TextEntered(std::string_view text) {
    if (InputField* field = Focused()) field->ProcessTextInput(text);
}

void InputSystem::SetFocus(InputField* field) {
    if (Focused() == field) return;
    // Replaced before either field is told, so code called from SetFocused sees the new focus.
    const Handle<InputField> previous = std::exchange(_focused, Handle<InputField>(field));
    if (previous) previous->SetFocused(false);
    // The previous field's callback may have moved the focus or destroyed this field, so it is
    // checked again. The switches below likewise follow the final focus, not the argument.
    if (field && _focused == field) field->SetFocused(true);
    if (InputField* focused = Focused()) {
        _startTextInput(focused->ScreenRect());
    } else {
        _stopTextInput();
    }
}

// Takes effect from the next focus change. Both must hold a function, as calling an empty
// std::function throws.
void InputSystem::SetTextInputSwitches(std::function<void(Rect)> start,
                                       std::function<void()> stop) {
    _startTextInput = std::move(start);
    _stopTextInput = std::move(stop);
}

}  // namespace engine
