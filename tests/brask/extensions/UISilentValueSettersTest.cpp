/*
 * Checks, for each control in ValueControlCases, that a silent set changes the value unheard.
 */
#include "brask/extensions/UISilentValueSetters.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ValueControlCases.h"

namespace {

using brask::UISilentValueSetters;

template <typename Case>
using UISilentValueSettersTest = ValueControlTest<Case>;
TYPED_TEST_SUITE(UISilentValueSettersTest, ValueControlCases);

TYPED_TEST(UISilentValueSettersTest, SetsTheValueWithoutTellingListeners) {
    UISilentValueSetters::SetValueSilently(this->control, TypeParam::First());
    EXPECT_EQ(TypeParam::Get(this->control), TypeParam::First());
    EXPECT_TRUE(this->heard.empty());

    // An ordinary set proves that the listener is attached; without it, the empty list above would
    // show nothing.
    TypeParam::Set(this->control, TypeParam::Second());
    EXPECT_EQ(this->heard, std::vector{TypeParam::Second()});
}

}  // namespace
