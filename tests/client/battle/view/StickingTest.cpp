/*
 * Checks the conversion between a map cell and its position, both ways, and the draw order of a
 * cell. The expected numbers describe a sheared grid: a step in x adds (2.14, -0.56) and 2 to the
 * order, a step in y adds (0.755, 1.65) and takes 40 off it. World positions also follow the root
 * last given to UpdateDelta, which stays in force between calls, so the order of calls matters.
 */
#include "client/battle/view/Sticking.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "tests/support/client/FreshClientContext.h"

namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

class StickingTest : public ::testing::Test, protected FreshClientContext {};

TEST_F(StickingTest, CellsSitOnTheShearedGridAndNorthernRowsDrawBehind) {
    struct Case {
        engine::Vector2Int cell;
        engine::Vector3 position;
        int order;
    };
    // Cell (2, -1) gets the order 2 * 2 + 40 = 44, and (-3, 2) gets -6 - 80 = -86.
    const std::vector<Case> cases{
        {{0, 0}, {0, 0, 0}, 0},
        {{1, 0}, {2.14f, -0.56f, 0}, 2},
        {{0, 1}, {0.755f, 1.65f, 0}, -40},
        {{2, -1}, {2 * 2.14f - 0.755f, 2 * -0.56f - 1.65f, 0}, 44},
        {{-3, 2}, {-3 * 2.14f + 2 * 0.755f, 3 * 0.56f + 2 * 1.65f, 0}, -86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
        ExpectNear(Sticking::CellIndexToCoords(c.cell, true), c.position);
        // Without a map root the world form is the local one.
        ExpectNear(Sticking::CellIndexToCoords(c.cell, false), c.position);
        EXPECT_EQ(Sticking::SortingOrderOf(c.cell), c.order);
        EXPECT_EQ(Sticking::CoordsToCellIndex(c.position), c.cell);
    }
}

TEST_F(StickingTest, WorldPositionsFollowTheMapRootUntilItIsCleared) {
    std::unique_ptr<engine::Node> map = engine::Node::Create("Map");
    map->GetTransform().SetPosition({1, 2, 0});
    map->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    Sticking::UpdateDelta(map.get());
    // The root's scale halves the step of 2.14 to 1.07 before its position adds 1, so x is 2.07.
    ExpectNear(Sticking::CellIndexToCoords({1, 0}, false), {1 + 1.07f, 2 - 0.28f, 0});
    ExpectNear(Sticking::CellIndexToCoords({1, 0}, true), {2.14f, -0.56f, 0});
    // A world point goes to the map's space before the nearest cell is found.
    EXPECT_EQ(Sticking::CoordsToCellIndex({1 + 1.07f + 0.2f, 2 - 0.28f, 0}),
              (engine::Vector2Int{1, 0}));
    // The root is cleared while its node still lives; map is destroyed when the test ends.
    Sticking::UpdateDelta(nullptr);
    ExpectNear(Sticking::CellIndexToCoords({1, 0}, false), {2.14f, -0.56f, 0});
}

TEST_F(StickingTest, TheNearestCellStaysInsideTheEditorsRangeAndTiesKeepTheFirst) {
    // Both axes stop at -8 and 7, however far away the point lies.
    EXPECT_EQ(Sticking::CoordsToCellIndex({1000, 1000, 0}), (engine::Vector2Int{7, 7}));
    EXPECT_EQ(Sticking::CoordsToCellIndex({-1000, -1000, 0}), (engine::Vector2Int{-8, -8}));
    // Half way between (0, 0) and (1, 0): the scan meets (0, 0) first.
    EXPECT_EQ(Sticking::CoordsToCellIndex({1.07f, -0.28f, 0}), (engine::Vector2Int{0, 0}));
}
