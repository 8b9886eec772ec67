/*
 * Checks Direction against a hand-written table that ties a value to its bit, text, step and
 * turns. The first two tests walk that shared table, so a changed row alters both. The rest check
 * the fixed lists, the lookups from a mask or a step when no single direction fits, and use at
 * compile time.
 */
#include "protocol/model/Direction.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "protocol/model/DirectionMask.h"
#include "tests/protocol/model/DirectionPrinters.h"

namespace {

struct DirectionRow {
    Direction direction;
    // Expected both as the DirectionMask integer and as the std::hash value.
    int32_t mask;
    std::string id;
    engine::Vector2Int delta;
    // The plain turns move one place around the eight directions and the ones ending in 4 move
    // two: from N, NE and then E.
    Direction nextCW;
    Direction nextCW4;
    Direction nextCCW;
    Direction nextCCW4;
    Direction negative;
};

const std::vector<DirectionRow>& DirectionTable() {
    using D = Direction;
    static const std::vector<DirectionRow> rows = {
        {D::Invalid, 0, "", {0, 0}, D::Invalid, D::Invalid, D::Invalid, D::Invalid, D::Invalid},
        {D::None, 256, " ", {0, 0}, D::None, D::None, D::None, D::None, D::None},
        {D::N, 1, "N", {0, 1}, D::NE, D::E, D::NW, D::W, D::S},
        {D::NE, 2, "NE", {1, 1}, D::E, D::SE, D::N, D::NW, D::SW},
        {D::E, 4, "E", {1, 0}, D::SE, D::S, D::NE, D::N, D::W},
        {D::SE, 8, "SE", {1, -1}, D::S, D::SW, D::E, D::NE, D::NW},
        {D::S, 16, "S", {0, -1}, D::SW, D::W, D::SE, D::E, D::N},
        {D::SW, 32, "SW", {-1, -1}, D::W, D::NW, D::S, D::SE, D::NE},
        {D::W, 64, "W", {-1, 0}, D::NW, D::N, D::SW, D::S, D::E},
        {D::NW, 128, "NW", {-1, 1}, D::N, D::NE, D::W, D::SW, D::SE},
    };
    return rows;
}

TEST(DirectionTest, EveryConstantHasItsBitIdDeltaAndTurns) {
    for (const DirectionRow& row : DirectionTable()) {
        SCOPED_TRACE("direction \"" + row.id + "\"");
        const Direction d = row.direction;
        EXPECT_EQ(DirectionMask(d).ToInt(), row.mask);
        EXPECT_EQ(std::hash<Direction>{}(d), static_cast<size_t>(row.mask));
        EXPECT_EQ(d.ToString(), row.id);
        EXPECT_EQ(d.Delta(), row.delta);
        EXPECT_EQ(Direction::FromMask(row.mask), d);
        // Invalid and None share the step {0, 0}, and FromDelta answers None for it, so Invalid
        // cannot be found again from its step.
        if (d != Direction::Invalid) {
            EXPECT_EQ(Direction::FromDelta(d.Delta()), d);
            EXPECT_EQ(Direction::FromDelta(row.delta.x, row.delta.y), d);
        }
        EXPECT_EQ(d.NextCW(), row.nextCW);
        EXPECT_EQ(d.NextCW4(), row.nextCW4);
        EXPECT_EQ(d.NextCCW(), row.nextCCW);
        EXPECT_EQ(d.NextCCW4(), row.nextCCW4);
        EXPECT_EQ(d.Negative(), row.negative);
    }
}

TEST(DirectionTest, ConstantsDifferFromEachOther) {
    const auto& rows = DirectionTable();
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = 0; j < rows.size(); ++j) {
            // Comparing a row with itself as well checks that equality holds where it must, not
            // only that it fails elsewhere.
            EXPECT_EQ(rows[i].direction == rows[j].direction, i == j) << i << " vs " << j;
        }
    }
}

TEST(DirectionTest, ListsRunClockwiseFromNorth) {
    using D = Direction;
    EXPECT_EQ(std::vector(D::All.begin(), D::All.end()),
              (std::vector{D::N, D::NE, D::E, D::SE, D::S, D::SW, D::W, D::NW}));
    EXPECT_EQ(std::vector(D::All4.begin(), D::All4.end()), (std::vector{D::N, D::E, D::S, D::W}));
    EXPECT_EQ(std::vector(D::AllAndNone.begin(), D::AllAndNone.end()),
              (std::vector{D::N, D::NE, D::E, D::SE, D::S, D::SW, D::W, D::NW, D::None}));
}

TEST(DirectionTest, FromMaskAnswersInvalidForNoOrSeveralOrUnknownBits) {
    // 3 is N with NE, 257 is N with None, and 512 lies above the highest known bit. -256 has its
    // low eight bits clear but still sets 256 along with higher bits.
    for (int32_t mask : {0, 3, 5, 255, 257, 512, -1, -256}) {
        EXPECT_EQ(Direction::FromMask(mask), Direction::Invalid) << mask;
    }
}

TEST(DirectionTest, FromDeltaAnswersInvalidOutsideTheNeighbourhood) {
    // At least one coordinate of each pair lies outside -1 to 1.
    const std::vector<std::pair<int, int>> deltas = {{2, 0}, {1, -2}, {-2, -1}, {0, 5}, {-1, 2}};
    for (const auto& [x, y] : deltas) {
        EXPECT_EQ(Direction::FromDelta(x, y), Direction::Invalid) << x << ", " << y;
    }
}

TEST(DirectionTest, FromDeltaFindsTheNeighbourFromTwoCells) {
    const engine::Vector2Int origin{3, 2};
    // {4, 1} minus {3, 2} is {1, -1}, one right and one down, since N is positive y.
    EXPECT_EQ(Direction::FromDelta(engine::Vector2Int{4, 1} - origin), Direction::SE);
    EXPECT_EQ(Direction::FromDelta(engine::Vector2Int{2, 3} - origin), Direction::NW);
    EXPECT_EQ(Direction::FromDelta(origin - origin), Direction::None);
}

TEST(DirectionTest, WorksInConstantExpressions) {
    // These fail the build, not the run, if the functions stop being constexpr.
    static_assert(Direction::NW.NextCW() == Direction::N);
    static_assert(Direction::FromDelta(-1, -1) == Direction::SW);
    static_assert(Direction::FromMask(64).Negative() == Direction::E);
}

}  // namespace
