#pragma once

#include <optional>
#include <string>

#include "client/ui/Localized.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A button with a translated caption and, when it has one, a value label beside it (a price, a
// count, a language's name) that is shown as written or translated as a key.
class ButtonWithValue : public engine::Component {
public:
    // Scene setting: the caption and the value label (which may be none).
    void SetLabels(Localized& caption, engine::Text* value);

    // The button on the same object.
    engine::Button* Button() const { return GetComponent<engine::Button>(); }
    Localized* Caption() const { return _caption.Get(); }
    engine::Text* Value() const { return _value.Get(); }

    // The value in decimal, not translated.
    void Initialize(std::optional<std::string> captionKey, int value);
    // An empty caption key translates the caption's own text; none clears the caption.
    void Initialize(std::optional<std::string> captionKey, std::string value, bool localizeValue);

private:
    engine::Handle<Localized> _caption;
    engine::Handle<engine::Text> _value;
};
