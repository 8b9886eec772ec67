/*
 * Holds a number within bounds; the bound setters go back through SetValue, so one place clamps
 * and notifies.
 */
#pragma once

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// A slider's value, kept between its minimum and maximum; listeners hear of
// every change.
class Slider : public Component {
public:
    float Value() const { return _value; }
    void SetValue(float value) {
        // The minimum is applied last, so it wins if the bounds cross, and a NaN also ends as the
        // minimum.
        value = std::max(_minValue, std::min(value, _maxValue));
        if (value == _value) return;
        _value = value;
        OnValueChanged.Invoke(_value);
    }
    float MinValue() const { return _minValue; }
    void SetMinValue(float minValue) {
        _minValue = minValue;
        // Raising the minimum from 0 to 0.5 moves a value of 0.2 to 0.5 and tells listeners.
        SetValue(_value);
    }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue) {
        _maxValue = maxValue;
        SetValue(_value);
    }

    Event<float> OnValueChanged;

private:
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
};

}  // namespace engine
