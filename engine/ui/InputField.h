#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A single line of text the player can type into; listeners hear of every change.
class InputField : public Component {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        OnValueChanged.Invoke(_text);
    }

    Event<const std::string&> OnValueChanged;

private:
    std::string _text;
};

}  // namespace engine
