/*
 * Edits a line of UTF-8 text held as one string, with a caret and a selection anchor kept as byte
 * offsets into it. Typing, pasting and deleting all end in ReplaceSelection, which hands a new
 * string to SetText, while the pointer only moves the two offsets. SetFocused opens and closes an
 * editing session and keeps the text that Escape brings back. LateUpdate passes a changed text on
 * to the label and the placeholder. LabelLook works out scroll, caret and selection for drawing,
 * and stores the scale and scroll that IndexAt needs to turn a screen point back into an offset.
 */
#include "engine/ui/InputField.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Continuation bytes have the form 10xxxxxx, so an offset that points at one lies inside a
// character.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Moves at least one byte, then past continuation bytes. In "aé" (61 C3 A9) offset 1 gives 3; at
// the end it stays put.
size_t NextBoundary(const std::string& text, size_t pos) {
    if (pos >= text.size()) return text.size();
    ++pos;
    while (pos < text.size() && IsContinuation(static_cast<unsigned char>(text[pos])))
        ++pos;
    return pos;
}

size_t PreviousBoundary(const std::string& text, size_t pos) {
    if (pos == 0) return 0;
    --pos;
    while (pos > 0 && IsContinuation(static_cast<unsigned char>(text[pos])))
        --pos;
    return pos;
}

// Unlike PreviousBoundary this leaves an offset alone that is already a boundary, and brings one
// past the end back to the size.
size_t BoundaryAtOrBefore(const std::string& text, size_t pos) {
    pos = std::min(pos, text.size());
    while (pos > 0 && pos < text.size() && IsContinuation(static_cast<unsigned char>(text[pos])))
        --pos;
    return pos;
}

// Counts the bytes that start a character, so in well-formed text each code point counts once, a
// combining accent included.
size_t CountCharacters(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !IsContinuation(static_cast<unsigned char>(c));
    }));
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked: the text must not be empty.
    const unsigned char lead = byte(0);
    size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2 and need no
    // overlong check below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool overlong =
        (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return overlong || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

// The printable characters of the text, as well-formed UTF-8.
std::string Printable(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const size_t length = SequenceLength(text);
        if (length == 0) {
            // Only the one bad byte is dropped, so what follows gets its own chance: E2 41 loses
            // E2 but keeps "A".
            text.remove_prefix(1);
            continue;
        }
        const auto first = static_cast<unsigned char>(text[0]);
        if (length > 1 || (first >= 0x20 && first != 0x7F)) kept.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return kept;
}

// What a double click takes together: a word, a run of spaces or a run of punctuation. Every
// character beyond ASCII counts as a letter.
int CharacterClass(unsigned char byte) {
    // Both lead and continuation bytes are 0x80 or above, so looking at a single byte is enough to
    // class a character.
    if (byte >= 0x80 || std::isalnum(byte) || byte == '_') return 0;
    return std::isspace(byte) ? 1 : 2;
}

// The start and end of the run of characters of one class around `pos`: the one that starts
// there, or at the end of the text the one before it.
std::pair<size_t, size_t> WordAt(const std::string& text, size_t pos) {
    if (text.empty()) return {0, 0};
    // No character starts at the end, so the last one decides the class. In "hi, you" both 4 and 7
    // give 4 to 7.
    if (pos >= text.size()) pos = PreviousBoundary(text, text.size());
    const int kind = CharacterClass(static_cast<unsigned char>(text[pos]));
    size_t from = pos;
    while (from > 0) {
        const size_t before = PreviousBoundary(text, from);
        if (CharacterClass(static_cast<unsigned char>(text[before])) != kind) break;
        from = before;
    }
    size_t to = pos;
    while (to < text.size() && CharacterClass(static_cast<unsigned char>(text[to])) == kind)
        to = NextBoundary(text, to);
    return {from, to};
}

// A pasted text on one line: its line breaks and tabs become spaces.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\t'; }, ' ');
    // With the carriage return gone, a "\r\n" pair leaves one space, not two.
    std::erase(text, '\r');
    return text;
}

}  // namespace

bool InputField::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetNode());
}

// The text can change while the offsets stay behind, so they are fitted to it when needed: a caret
// at 5 in a text that is now "abc" becomes 3. Methods that read the offsets call this first.
void InputField::ClampSelection() const {
    _caretPosition = BoundaryAtOrBefore(_text, _caretPosition);
    _selectionAnchor = BoundaryAtOrBefore(_text, _selectionAnchor);
}

size_t InputField::CaretPosition() const {
    ClampSelection();
    return _caretPosition;
}

size_t InputField::SelectionAnchor() const {
    ClampSelection();
    return _selectionAnchor;
}

// The anchor is the end that stays while the caret moves, so it may lie after the caret; readers
// sort the two.
void InputField::SetSelection(size_t anchor, size_t caret) {
    _selectionAnchor = anchor;
    _caretPosition = caret;
    ClampSelection();
}

std::string InputField::SelectedText() const {
    ClampSelection();
    const auto [from, to] = std::minmax(_selectionAnchor, _caretPosition);
    return _text.substr(from, to - from);
}

void InputField::ActivateInputField() {
    if (InputSystem::Exists()) {
        InputSystem::Current().SetFocus(this);
    } else {
        SetFocused(true);
    }
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // The focus is cleared only if this field holds it; otherwise another field would lose it.
    if (InputSystem::Exists() && InputSystem::Current().Focused() == this) {
        InputSystem::Current().SetFocus(nullptr);
    } else {
        SetFocused(false);
    }
}

void InputField::SetFocused(bool focused) {
    if (focused == _focused) return;
    // Set before the events fire, so a listener that calls DeactivateInputField while editing ends
    // returns at once.
    _focused = focused;
    if (focused) {
        _selectionAnchor = _caretPosition = _text.size();
        _textBeforeEditing = _text;
        RestartBlink();
        OnSelect.Invoke();
    } else {
        OnEndEdit.Invoke(_text);
        OnDeselect.Invoke();
    }
}

void InputField::ReplaceSelection(std::string_view replacement) {
    ClampSelection();
    // std::minmax returns references, so from and to are the two fields themselves: use them
    // before the fields are assigned. In "hello" with anchor 4 and caret 1, inserting "i" gives
    // "hio" and a caret at 2.
    const auto [from, to] = std::minmax(_selectionAnchor, _caretPosition);
    std::string text = _text;
    text.replace(from, to - from, replacement);
    // The new offset belongs to the new text. A ClampSelection before _text is replaced would fit
    // it to the old one.
    _selectionAnchor = _caretPosition = from + replacement.size();
    SetText(std::move(text));
}

void InputField::RestartBlink() {
    _blinkStart = Time::RealtimeSinceStartup();
}

void InputField::ProcessKey(Key key, KeyModifiers modifiers) {
    ClampSelection();
    RestartBlink();
    const bool hasSelection = _caretPosition != _selectionAnchor;
    const auto [from, to] = std::minmax(_selectionAnchor, _caretPosition);
    // With Shift the anchor stays, which extends or shrinks the selection; without it both ends
    // meet at the caret.
    const auto moveCaret = [&](size_t caret) {
        _caretPosition = caret;
        if (!modifiers.shift) _selectionAnchor = caret;
    };
    switch (key) {
        case Key::Left:
            // An arrow without Shift collapses a selection to its edge instead of stepping: with 2
            // to 5 selected, Left goes to 2 and Right to 5.
            moveCaret(hasSelection && !modifiers.shift ? from
                                                       : PreviousBoundary(_text, _caretPosition));
            break;
        case Key::Right:
            moveCaret(hasSelection && !modifiers.shift ? to : NextBoundary(_text, _caretPosition));
            break;
        case Key::Home:
            moveCaret(0);
            break;
        case Key::End:
            moveCaret(_text.size());
            break;
        case Key::Backspace:
            // With nothing selected, the neighbouring character becomes the selection, so all its
            // bytes go together.
            if (!hasSelection) _selectionAnchor = PreviousBoundary(_text, _caretPosition);
            ReplaceSelection({});
            break;
        case Key::Delete:
            if (!hasSelection) _selectionAnchor = NextBoundary(_text, _caretPosition);
            ReplaceSelection({});
            break;
        case Key::Return:
        case Key::KeypadEnter:
            DeactivateInputField();
            break;
        case Key::Escape:
            // Restored before the focus goes, because OnEndEdit passes on the text as it is then.
            SetText(_textBeforeEditing);
            DeactivateInputField();
            break;
        case Key::A:
            if (modifiers.control) SetSelection(0, _text.size());
            break;
        case Key::C:
        case Key::X:
            if (!modifiers.control || !hasSelection) break;
            // A cut deletes only once the copy has succeeded, so a clipboard failure loses no
            // text.
            if (SDL_SetClipboardText(SelectedText().c_str()) != 0) break;
            if (key == Key::X) ReplaceSelection({});
            break;
        case Key::V:
            if (!modifiers.control || !SDL_HasClipboardText()) break;
            if (char* pasted = SDL_GetClipboardText()) {
                // Must come before Insert, whose Printable drops line breaks and tabs and would
                // join the words around them.
                const std::string text = OneLine(pasted);
                SDL_free(pasted);
                Insert(text);
            }
            break;
    }
}

void InputField::ProcessTextInput(std::string_view text) {
    Insert(text);
}

void InputField::Insert(std::string_view text) {
    std::string typed = Printable(text);
    if (_characterLimit > 0) {
        // The selection is about to be replaced, so its characters free up room. With limit 5 and
        // "ell" selected in "hello", 2 are kept and 3 fit: "abcd" is cut to "abc". The std::min
        // keeps the unsigned difference from wrapping when the text is already over the limit.
        const size_t kept = CountCharacters(_text) - CountCharacters(SelectedText());
        const size_t room = static_cast<size_t>(_characterLimit) -
                            std::min(kept, static_cast<size_t>(_characterLimit));
        size_t end = 0;
        for (size_t n = 0; n < room && end < typed.size(); ++n)
            end = NextBoundary(typed, end);
        typed.resize(end);
    }
    // Input that is filtered out or finds no room leaves the selection undeleted.
    if (typed.empty()) return;
    RestartBlink();
    ReplaceSelection(typed);
}

void InputField::SetTextComponent(engine::Text* label) {
    _textComponent = label;
    // Offsets found in the label's layout serve as offsets into _text, so tags must count as plain
    // characters.
    if (label) label->SetSupportRichText(false);
    // Makes the next LateUpdate fill the new label even though the text has not changed.
    _shownText.reset();
}

void InputField::SetPlaceholder(Node* placeholder) {
    _placeholder = placeholder;
    _shownText.reset();
}

engine::Text* InputField::TextComponent() const {
    return _textComponent.Get();
}

Node* InputField::Placeholder() const {
    return _placeholder.Get();
}

void InputField::LateUpdate() {
    // Without a value _shownText differs even from an empty text, so the placeholder is still set
    // the first time.
    if (_shownText == _text) return;
    _shownText = _text;
    if (_textComponent) _textComponent->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    if (!_focused) return;
    const size_t index = IndexAt(eventData.position);
    if (eventData.clickCount == 2) {
        const auto [from, to] = WordAt(_text, index);
        SetSelection(from, to);
    } else {
        SetSelection(index, index);
    }
    RestartBlink();
}

void InputField::OnDrag(PointerEventData& eventData) {
    if (!_focused) return;
    // Only the caret follows the pointer; after a double click the anchor is the start of the
    // word.
    SetSelection(_selectionAnchor, IndexAt(eventData.position));
    RestartBlink();
}

size_t InputField::IndexAt(Vector2 screen) const {
    engine::Text* label = _textComponent.Get();
    const auto* rect = label ? label->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    // Without what is needed to measure, the end of the text is the answer.
    if (!rect || !canvas || _pixelsPerUnit <= 0 || !Renderer::Exists()) return _text.size();
    const Vector3 local =
        label->GetTransform().InverseTransformPoint(canvas->ScreenToWorld(screen));
    // From the label's left edge, in pixels, with the scroll added back: a local x of -30 in a
    // rectangle starting at -50, at scale 2 and scroll 10, gives 50. Scale and scroll are those of
    // the last LabelLook, so a click matches what was drawn.
    const float x = (local.x - rect->GetRect().x) * _pixelsPerUnit + _scroll;
    return Renderer::Current().Text().CaretIndexAt(label->Layout(_pixelsPerUnit), x);
}

// Needs a text component, and a renderer while focused. Positions are in layout pixels, before the
// scroll is taken off.
InputField::Look InputField::LabelLook(const TextLayout& layout, float width, float pixelsPerUnit) {
    _pixelsPerUnit = pixelsPerUnit;
    // An empty text has no runs to stand beside: its caret stands where the label aligns.
    const int column = static_cast<int>(_textComponent->Alignment()) % 3;
    // A width of 200 gives 0, 100 or 200 for the three columns.
    const float emptyX = std::round(width * static_cast<float>(column) / 2);
    const float left = layout.runs.empty() ? emptyX : layout.runs.front().rect.x;
    if (!_focused) {
        // Without focus the view returns to the start of the text, which lies left of 0 when a
        // centred or right-aligned text overflows.
        _scroll = std::min(0.0f, left);
        return {_scroll, {}, {}};
    }
    TextEngine& engine = Renderer::Current().Text();
    const auto xOf = [&](size_t index) {
        return layout.runs.empty() ? emptyX : engine.CaretX(layout, index);
    };
    ClampSelection();
    const float right = layout.runs.empty() ? emptyX : layout.runs.back().rect.XMax();
    const float caretWidth = std::max(1.0f, std::round(CaretWidth * pixelsPerUnit));
    const float caret = xOf(_caretPosition);
    // No room left unused past the ends of a long text, and the caret always in view.
    _scroll = std::clamp(_scroll, std::min(0.0f, left), std::max(0.0f, right + caretWidth - width));
    // Moves only as far as needed: in that text a caret at 250 pulls the scroll from 0 to 152, and
    // one at 40 pulls it back from 152 to 40.
    _scroll = std::max(std::min(_scroll, caret), caret + caretWidth - width);

    Look look{_scroll, {}, {}};
    // The caret shows in the first half of each second since _blinkStart, so it is visible right
    // after RestartBlink.
    if (std::fmod(Time::RealtimeSinceStartup() - _blinkStart, 1.0) < 0.5)
        look.caret = {caret, caret + caretWidth};
    if (_selectionAnchor != _caretPosition) {
        const auto [from, to] = std::minmax(_selectionAnchor, _caretPosition);
        look.selection = {xOf(from), xOf(to)};
    }
    return look;
}

Rect InputField::ScreenRect() const {
    const auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    if (!rect || !canvas) return {};
    const Camera* camera = canvas->EventCamera();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Starting from inverted infinities, the first corner sets both ends. Taking the extremes of
    // all corners gives an upright box even for a rotated field.
    Vector2 low{infinity, infinity}, high{-infinity, -infinity};
    for (Vector3 corner : rect->GetWorldCorners()) {
        // Without a camera the corners are taken as screen pixels already.
        if (camera) corner = camera->WorldToScreenPoint(corner);
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
