#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A drop-down list's chosen entry, by index; listeners hear of every change.
class Dropdown : public Component {
public:
    int Value() const { return _value; }
    void SetValue(int value) {
        if (value == _value) return;
        _value = value;
        OnValueChanged.Invoke(_value);
    }

    Event<int> OnValueChanged;

private:
    int _value = 0;
};

}  // namespace engine
