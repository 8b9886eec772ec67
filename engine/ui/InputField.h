#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/Key.h"

namespace engine {

class Node;
class Text;

// A single line of text the player can type into; listeners hear of every change.
// With the keyboard focus it takes typed UTF-8 text and the editing keys: arrows, home and
// end (with shift they select), backspace and delete; Return ends the editing.
class InputField : public Component {
public:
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

    void ProcessKey(Key key, bool shift);
    // Typed text: control characters and broken UTF-8 are dropped.
    void ProcessTextInput(std::string_view text);

    // The label that shows the text (as typed: markup is not read), and what shows instead
    // while the text is empty.
    void SetTextComponent(engine::Text* label);
    void SetPlaceholder(Node* placeholder);
    Node* Placeholder() const;

    Event<> OnSelect;
    // Raised with the text when the field loses the focus or Return is pressed, before OnDeselect.
    Event<const std::string&> OnEndEdit;
    Event<> OnDeselect;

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

    std::string _text;
    int _characterLimit = 0;
    bool _interactable = true;
    bool _focused = false;
    mutable size_t _caretPosition = 0;
    mutable size_t _selectionAnchor = 0;
    Handle<engine::Text> _textComponent;
    Handle<Node> _placeholder;
    std::optional<std::string> _shownText;
};

}  // namespace engine
