/*
 * Checks a set of compass directions held as bits of a 32-bit integer. Clockwise from north, N is
 * 1, NE 2, E 4, SE 8, S 16, SW 32, W 64 and NW 128, so turning the set rotates its low eight bits.
 * The mask 37 used throughout is 1 + 4 + 32, that is N, E and SW. The stored forms, binary and by
 * name, keep all 32 bits and not just those eight.
 */
#include "protocol/model/DirectionMask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/io/BinaryReader.h"
#include "engine/core/io/BinaryWriter.h"
#include "engine/core/io/SerializationInfo.h"
#include "tests/protocol/model/DirectionPrinters.h"

namespace {

using D = Direction;

struct RotationRow {
    int32_t mask;
    int32_t nextCW;
    int32_t nextCW4;
    int32_t nextCCW;
    int32_t nextCCW4;
};

// Take 5, which is N and E: one step clockwise gives NE and SE, 2 + 8 = 10. One step back wraps N
// round to NW, 128 + 2 = 130. The methods ending in 4 move two bits, a quarter turn.
TEST(DirectionMaskTest, RotatesTheLowEightBits) {
    const std::vector<RotationRow> rows = {
        {0, 0, 0, 0, 0},     {5, 10, 20, 130, 65},   {255, 255, 255, 255, 255},
        {128, 1, 2, 64, 32}, {85, 170, 85, 170, 85}, {1 | 64, 2 | 128, 4 | 1, 128 | 32, 64 | 16},
    };
    for (const RotationRow& row : rows) {
        const DirectionMask mask(row.mask);
        EXPECT_EQ(mask.NextCW().ToInt(), row.nextCW) << row.mask;
        EXPECT_EQ(mask.NextCW4().ToInt(), row.nextCW4) << row.mask;
        EXPECT_EQ(mask.NextCCW().ToInt(), row.nextCCW) << row.mask;
        EXPECT_EQ(mask.NextCCW4().ToInt(), row.nextCCW4) << row.mask;
    }
}

// Four quarter turns make eight steps, which brings every bit back to its place.
TEST(DirectionMaskTest, TurnsUndoEachOtherOverEveryCompassSet) {
    for (int32_t bits = 0; bits < 256; ++bits) {
        const DirectionMask mask(bits);
        EXPECT_EQ(mask.NextCW().NextCCW(), mask);
        EXPECT_EQ(mask.NextCW4().NextCCW4(), mask);
        EXPECT_EQ(mask.NextCW().NextCW(), mask.NextCW4());
        EXPECT_EQ(mask.NextCCW().NextCCW(), mask.NextCCW4());
        EXPECT_EQ(mask.NextCW4().NextCW4().NextCW4().NextCW4(), mask);
    }
}

// Ties the mask to Direction: a bit has to turn exactly as the direction it stands for.
TEST(DirectionMaskTest, TurnsLikeTheDirectionsItHolds) {
    for (const Direction& d : D::All) {
        const DirectionMask mask(d);
        EXPECT_EQ(mask.NextCW(), DirectionMask(d.NextCW())) << d.ToString();
        EXPECT_EQ(mask.NextCW4(), DirectionMask(d.NextCW4())) << d.ToString();
        EXPECT_EQ(mask.NextCCW(), DirectionMask(d.NextCCW())) << d.ToString();
        EXPECT_EQ(mask.NextCCW4(), DirectionMask(d.NextCCW4())) << d.ToString();
    }
}

TEST(DirectionMaskTest, ToStringListsDirectionsClockwiseFromNorth) {
    EXPECT_EQ(DirectionMask(37).ToString(), "N+E+SW");
    EXPECT_EQ(DirectionMask::Empty.ToString(), "");
    EXPECT_EQ(DirectionMask(255).ToString(), "N+NE+E+SE+S+SW+W+NW");
    EXPECT_EQ((D::NW | D::S).ToString(), "S+NW");
    // 256 lies above the eight compass bits and is left out of the text.
    EXPECT_EQ(DirectionMask(256 | 4).ToString(), "E");
}

TEST(DirectionMaskTest, ContainsOnlyItsOwnDirections) {
    const DirectionMask mask(37);
    for (const Direction& d : D::All) {
        const bool expected = d == D::N || d == D::E || d == D::SW;
        EXPECT_EQ(mask.Contains(d), expected) << d.ToString();
    }
    // Invalid has no bit of its own, so even the full mask 255 does not contain it.
    for (int32_t bits : {0, 37, 255, 256}) {
        EXPECT_FALSE(DirectionMask(bits).Contains(D::Invalid)) << bits;
    }
}

// The order comes from the bits, lowest first, and not from how the set was put together. Each
// round must take out the direction just found, or the loop would not end.
TEST(DirectionMaskTest, PeelingFirstDirectionsWalksTheSetInOrder) {
    DirectionMask mask = D::W | D::SE | D::NE;
    std::vector<Direction> peeled;
    while (!mask.IsEmpty()) {
        peeled.push_back(mask.FirstDirection());
        mask = mask.Without(peeled.back());
    }
    EXPECT_EQ(peeled, (std::vector{D::NE, D::SE, D::W}));
}

TEST(DirectionMaskTest, FirstDirectionOfNoCompassDirectionThrows) {
    EXPECT_THROW(DirectionMask::Empty.FirstDirection(), std::logic_error);
    EXPECT_THROW(DirectionMask(D::None).FirstDirection(), std::logic_error);
}

// 37 without E is 37 - 4 = 33. Taking out what the set does not hold changes nothing, so callers
// need not ask first.
TEST(DirectionMaskTest, WithoutClearsOnlyTheGivenBits) {
    const DirectionMask mask(37);
    EXPECT_EQ(mask.Without(D::E).ToInt(), 33);
    EXPECT_EQ(mask.Without(D::S), mask);
    EXPECT_EQ(mask.Without(D::Invalid), mask);
    EXPECT_EQ(mask.Without(D::N | D::E).ToInt(), 32);
    EXPECT_EQ(mask.Without(DirectionMask(255)), DirectionMask::Empty);
}

TEST(DirectionMaskTest, OperatorsCombineBits) {
    EXPECT_EQ(D::N | D::E, DirectionMask(5));
    EXPECT_EQ(DirectionMask(5) | D::SW, DirectionMask(37));
    EXPECT_EQ(D::SW | DirectionMask(5), DirectionMask(37));
    EXPECT_EQ(DirectionMask(37) | DirectionMask(80), DirectionMask(117));
    EXPECT_EQ(DirectionMask(37) & DirectionMask(7), DirectionMask(5));
    // Invalid converts to the empty set instead of failing.
    EXPECT_EQ(DirectionMask(D::Invalid), DirectionMask::Empty);
    EXPECT_TRUE(DirectionMask(D::Invalid).IsEmpty());
    EXPECT_FALSE(DirectionMask(D::N).IsEmpty());
    EXPECT_NE(DirectionMask(5), DirectionMask(4));
    EXPECT_EQ(std::hash<DirectionMask>{}(DirectionMask(37)), 37u);
}

TEST(DirectionMaskTest, BinaryFormIsOneLittleEndianInt32) {
    engine::BinaryWriter writer;
    DirectionMask(37).Serialize(writer);
    // In two's complement -2 is FF FF FF FE, stored with the low byte first.
    DirectionMask(-2).Serialize(writer);
    EXPECT_EQ(writer.Bytes(), (std::vector<uint8_t>{37, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));

    engine::BinaryReader reader(writer.Bytes());
    // Each construction takes four bytes and moves the reader on, so masks are read in the order
    // they were written.
    EXPECT_EQ(DirectionMask(reader), DirectionMask(37));
    EXPECT_EQ(DirectionMask(reader), DirectionMask(-2));
    EXPECT_TRUE(reader.AtEnd());
}

TEST(DirectionMaskTest, BinaryAndNameValueFormsRoundTrip) {
    // The minimum has only the sign bit set, outside the compass bits, and must still come back
    // unchanged.
    for (int32_t bits : {0, 1, 85, 255, std::numeric_limits<int32_t>::min()}) {
        engine::BinaryWriter writer;
        DirectionMask(bits).Serialize(writer);
        engine::BinaryReader reader(writer.Bytes());
        EXPECT_EQ(DirectionMask(reader).ToInt(), bits);

        engine::SerializationInfo info;
        DirectionMask(bits).GetObjectData(info);
        EXPECT_EQ(info.Values().size(), 1u);
        EXPECT_EQ(info.GetInt32("_mask"), bits);
        EXPECT_EQ(DirectionMask(info).ToInt(), bits);
    }
}

}  // namespace
