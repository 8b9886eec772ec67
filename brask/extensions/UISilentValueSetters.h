#pragma once

#include <string>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace brask {

// Sets a control's value without telling its value-changed listeners, for
// code that shows a value it did not get from the player.
class UISilentValueSetters {
public:
    static void SetValueSilently(engine::Slider& slider, float value);
    static void SetValueSilently(engine::Toggle& toggle, bool isOn);
    static void SetValueSilently(engine::InputField& inputField, std::string text);
    static void SetValueSilently(engine::Dropdown& dropdown, int value);
};

}  // namespace brask
