/*
 * Checks that IsEmptyGuid takes empty text and the full all-zero identifier as empty, but not a
 * lone zero or a space.
 */
#include "protocol/data/StringExtenstions.h"

#include <gtest/gtest.h>

namespace {

TEST(StringExtenstionsTest, EmptyIdIsNoTextOrTheAllZeroIdentifier) {
    EXPECT_TRUE(IsEmptyGuid(""));
    EXPECT_TRUE(IsEmptyGuid("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(IsEmptyGuid("00000000-0000-0000-0000-000000000001"));
    EXPECT_FALSE(IsEmptyGuid("0"));
    EXPECT_FALSE(IsEmptyGuid(" "));
}

}  // namespace
