/*
 * Checks that clamping brings a point outside a box to its surface, axis by axis, and leaves a
 * point inside where it is.
 */
#include "brask/extensions/BoundsExtensions.h"

#include <gtest/gtest.h>

namespace {

using brask::BoundsExtensions;
using engine::Vector3;

TEST(BoundsExtensionsTest, ClampMovesEachCoordinateIntoTheBoxOnItsAxis) {
    // A centre and half sizes: the box spans 0 to 2 in x, 1 to 3 in y and 1 to 5 in z.
    const engine::Bounds box{{1, 2, 3}, {1, 1, 2}};
    const struct {
        Vector3 position;
        Vector3 expected;
    } cases[] = {
        {{1.5f, 2.5f, 4}, {1.5f, 2.5f, 4}},
        {{-5, 10, 3}, {0, 3, 3}},
        {{5, -5, 100}, {2, 1, 5}},
        {{0, 3, -100}, {0, 3, 1}},
    };
    for (const auto& [position, expected] : cases) {
        EXPECT_EQ(BoundsExtensions::Clamp(box, position), expected)
            << position.x << ", " << position.y << ", " << position.z;
    }
}

}  // namespace
