#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// An on/off switch (a check box); listeners hear of every change.
class Toggle : public Component {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) {
        if (isOn == _isOn) return;
        _isOn = isOn;
        OnValueChanged.Invoke(_isOn);
    }

    Event<bool> OnValueChanged;

private:
    bool _isOn = false;
};

}  // namespace engine
