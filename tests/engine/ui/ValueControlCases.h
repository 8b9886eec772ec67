#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

// One value control each, with two values it accepts that differ from each
// other and from its starting value, for tests that hold for every control.
struct SliderCase {
    using Control = engine::Slider;
    using Value = float;
    static Value Get(const Control& c) { return c.Value(); }
    static void Set(Control& c, Value v) { c.SetValue(v); }
    static Value First() { return 0.25f; }
    static Value Second() { return 0.75f; }
};

struct ToggleCase {
    using Control = engine::Toggle;
    using Value = bool;
    static Value Get(const Control& c) { return c.IsOn(); }
    static void Set(Control& c, Value v) { c.SetIsOn(v); }
    static Value First() { return true; }
    static Value Second() { return false; }
};

struct InputFieldCase {
    using Control = engine::InputField;
    using Value = std::string;
    static Value Get(const Control& c) { return c.Text(); }
    static void Set(Control& c, Value v) { c.SetText(v); }
    static Value First() { return "Bram"; }
    static Value Second() { return "Ilse"; }
};

struct DropdownCase {
    using Control = engine::Dropdown;
    using Value = int;
    static Value Get(const Control& c) { return c.Value(); }
    static void Set(Control& c, Value v) { c.SetValue(v); }
    static Value First() { return 2; }
    static Value Second() { return 1; }
};

using ValueControlCases = ::testing::Types<SliderCase, ToggleCase, InputFieldCase, DropdownCase>;

// A control of the case and every value its change event delivered.
template <typename Case>
class ValueControlTest : public ::testing::Test {
protected:
    using Value = typename Case::Value;

    typename Case::Control control;
    std::vector<Value> heard;
    engine::Subscription listening =
        control.OnValueChanged.Subscribe([this](const Value& v) { heard.push_back(v); });
};
