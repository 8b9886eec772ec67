/*
 * Checks the opening hours of the chest types, where Tutorial gives nullopt, so a caller must look
 * before using the result.
 */
#include "protocol/model/C.h"

#include <gtest/gtest.h>

namespace {

TEST(CTest, HoursToOpenChestHasNoAnswerForATutorialChest) {
    EXPECT_EQ(C::HoursToOpenChest(ChestType::Wooden), 3);
    EXPECT_EQ(C::HoursToOpenChest(ChestType::Bronze), 8);
    EXPECT_EQ(C::HoursToOpenChest(ChestType::Silver), 12);
    EXPECT_EQ(C::HoursToOpenChest(ChestType::Gold), 24);
    EXPECT_EQ(C::HoursToOpenChest(ChestType::Tutorial), std::nullopt);
}

}  // namespace
