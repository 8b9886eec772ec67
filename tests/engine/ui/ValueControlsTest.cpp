/*
 * Checks when value controls notify their listeners. One typed test runs the same steps on every
 * control listed in ValueControlCases through its Get and Set, and a separate test covers the
 * slider's clamping.
 */
#include <gtest/gtest.h>

#include "ValueControlCases.h"

namespace {

template <typename Case>
using ValueControlsTest = ValueControlTest<Case>;
TYPED_TEST_SUITE(ValueControlsTest, ValueControlCases);

TYPED_TEST(ValueControlsTest, TellsListenersOnlyWhenTheValueChanges) {
    TypeParam::Set(this->control, TypeParam::First());
    // Setting the same value again must add nothing to the heard values.
    TypeParam::Set(this->control, TypeParam::First());
    TypeParam::Set(this->control, TypeParam::Second());

    EXPECT_EQ(TypeParam::Get(this->control), TypeParam::Second());
    EXPECT_EQ(this->heard, (std::vector{TypeParam::First(), TypeParam::Second()}));
}

TEST(SliderTest, KeepsTheValueBetweenItsBounds) {
    engine::Slider slider;
    std::vector<float> heard;
    auto listening = slider.OnValueChanged.Subscribe([&](float v) { heard.push_back(v); });
    slider.SetMaxValue(10);

    slider.SetValue(12);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0);
    slider.SetValue(8);
    slider.SetMaxValue(5);
    EXPECT_EQ(slider.Value(), 5);
    // The minimum now lies above the maximum of 5, and the value follows the minimum.
    slider.SetMinValue(6);
    EXPECT_EQ(slider.Value(), 6);

    // Clamped values are what listeners hear: 10 for 12 and 0 for −3. Moving a bound notifies only
    // if it moves the value, so the first SetMaxValue left no entry.
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 8, 5, 6}));
}

}  // namespace
