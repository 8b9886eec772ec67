/*
 * Sets the value of a control while its value-changed event is swapped out, then swaps the event
 * back. The four setters differ only in the control's own set call, which they pass as a lambda to
 * one shared helper.
 */
#include "brask/extensions/UISilentValueSetters.h"

#include <utility>

namespace brask {

namespace {

// Swaps the event for a shared empty one while the value is set.
template <typename... Args, typename Set>
void WithoutListeners(engine::Event<Args...>& event, Set set) {
    // Each lambda type instantiates the template anew, so each setter has its own static event.
    static engine::Event<Args...> empty;
    event.Swap(empty);
    set();
    // Puts the listeners back and leaves the static event empty again for the next call.
    event.Swap(empty);
}

}  // namespace

void UISilentValueSetters::SetValueSilently(engine::Slider& slider, float value) {
    WithoutListeners(slider.OnValueChanged, [&] { slider.SetValue(value); });
}

void UISilentValueSetters::SetValueSilently(engine::Toggle& toggle, bool isOn) {
    WithoutListeners(toggle.OnValueChanged, [&] { toggle.SetIsOn(isOn); });
}

void UISilentValueSetters::SetValueSilently(engine::InputField& inputField, std::string text) {
    WithoutListeners(inputField.OnValueChanged, [&] { inputField.SetText(std::move(text)); });
}

void UISilentValueSetters::SetValueSilently(engine::Dropdown& dropdown, int value) {
    WithoutListeners(dropdown.OnValueChanged, [&] { dropdown.SetValue(value); });
}

}  // namespace brask
