/*
 * Fills a button's caption and its optional value label, the value either as plain text or as a
 * translation key.
 */
#include "client/ui/ButtonWithValue.h"

#include <utility>

void ButtonWithValue::SetLabels(Localized& caption, engine::Text* value) {
    _caption = &caption;
    _value = value;
}

void ButtonWithValue::Initialize(std::optional<std::string> captionKey, int value) {
    Initialize(std::move(captionKey), std::to_string(value), false);
}

void ButtonWithValue::Initialize(std::optional<std::string> captionKey, std::string value,
                                 bool localizeValue) {
    if (_value) {
        Localized* localized = _value->GetComponent<Localized>();
        // Switched off for plain text, so that translation does not compete with SetText below. A
        // label without Localized shows the value as written even when localizeValue is true.
        if (localized) localized->SetEnabled(localizeValue);
        if (localized && localizeValue) {
            localized->SetKey(std::move(value));
        } else {
            _value->SetText(std::move(value));
        }
    }
    if (_caption) _caption->SetKey(std::move(captionKey));
}
