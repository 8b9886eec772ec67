#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/Key.h"
#include "engine/render/Rect.h"

namespace engine {

class Node;
class Text;
struct TextLayout;

// A single line of text the player can type into; listeners hear of every change.
// With the keyboard focus it takes typed UTF-8 text and the editing keys: arrows, home and
// end (with shift they select), backspace and delete, Control with A to select all and with
// C, X and V to copy, cut and paste through the system clipboard; Return ends the editing,
// Escape ends it with the text put back as it was. A press places the caret, a drag selects
// and a double click selects the word under the pointer. Its label
// shows the text clipped to the label's rectangle and scrolled to keep the caret in view,
// over the selection and under a blinking caret.
class InputField final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    // The caret bar's width in canvas units.
    static constexpr float CaretWidth = 2;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        OnValueChanged.Invoke(_text);
    }

    Event<const std::string&> OnValueChanged;

    // The most characters typing may bring the text to; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable, enabled, and not inside a group that switches interaction off.
    bool IsInteractable() const;
    // Drawn behind the selected characters; the caret takes the label's colour.
    engine::Color SelectionColor() const { return _selectionColor; }
    void SetSelectionColor(engine::Color color) { _selectionColor = color; }

    // Byte offsets into Text(), at character boundaries; the selection runs from the
    // anchor to the caret and is empty when they meet.
    size_t CaretPosition() const;
    size_t SelectionAnchor() const;
    void SetSelection(size_t anchor, size_t caret);
    std::string SelectedText() const;

    bool IsFocused() const { return _focused; }
    // Takes the keyboard focus (from any other field), with the caret at the end.
    void ActivateInputField();
    void DeactivateInputField();

    void ProcessKey(Key key, KeyModifiers modifiers = {});
    // Typed text: control characters and broken UTF-8 are dropped.
    void ProcessTextInput(std::string_view text);

    // The label that shows the text (as typed: markup is not read), on the field's node or
    // below it, and what shows instead while the text is empty.
    void SetTextComponent(engine::Text* label);
    engine::Text* TextComponent() const;
    void SetPlaceholder(Node* placeholder);
    Node* Placeholder() const;

    Event<> OnSelect;
    // Raised with the text as the editing ends (the focus goes, Return or Escape), before
    // OnDeselect.
    Event<const std::string&> OnEndEdit;
    Event<> OnDeselect;

    // How the label draws, in its layout's pixels: how far the text is scrolled to the left,
    // and where the caret (while it blinks on) and the selection stand before scrolling.
    struct Span {
        float from;
        float to;
    };
    struct Look {
        float scroll = 0;
        std::optional<Span> caret;
        std::optional<Span> selection;
    };

    // The label's look this frame, for the canvas that draws it: the text scrolls to keep the
    // caret inside `width`. Presses are read against the look last drawn.
    Look LabelLook(const TextLayout& layout, float width, float pixelsPerUnit);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnDisable() override { DeactivateInputField(); }
    void LateUpdate() override;

private:
    friend class InputSystem;

    // Called by the input system as the focus comes and goes.
    void SetFocused(bool focused);
    // Keeps the caret and the anchor on the text after it was set from outside.
    void ClampSelection() const;
    void ReplaceSelection(std::string_view replacement);
    // Typed or pasted text in place of the selection, within the character limit.
    void Insert(std::string_view text);
    void RestartBlink();
    // The caret place under a screen point, on the text as last drawn.
    size_t IndexAt(Vector2 screen) const;
    // The field's rectangle in screen pixels from the bottom left.
    Rect ScreenRect() const;

    std::string _text;
    int _characterLimit = 0;
    bool _interactable = true;
    engine::Color _selectionColor{0.66f, 0.81f, 1, 0.75f};
    bool _focused = false;
    mutable size_t _caretPosition = 0;
    mutable size_t _selectionAnchor = 0;
    std::string _textBeforeEditing;
    double _blinkStart = 0;
    float _scroll = 0;
    float _pixelsPerUnit = 0;
    Handle<engine::Text> _textComponent;
    Handle<Node> _placeholder;
    std::optional<std::string> _shownText;
};

}  // namespace engine
