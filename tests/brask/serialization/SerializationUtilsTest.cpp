/*
 * Checks the binary formatter for vectors, quaternions, bounds and records that describe
 * themselves by named entries. Values are written to a BinaryWriter and read back through a
 * BinaryReader, and the tests also fix the exact bytes, so a change of layout shows up here.
 * Failed reads have to throw std::out_of_range. For truncated data and values of another kind, the
 * reader must also go back to where the value began, so that another read can follow.
 */
#include "brask/serialization/SerializationUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using brask::SerializationUtils;
using engine::BinaryReader;
using engine::BinaryWriter;
using engine::SerializationInfo;

// A record type with one field for each kind of entry value used here. It writes itself in
// GetObjectData and is rebuilt by the constructor that takes a SerializationInfo.
struct PlayerRecord {
    int32_t Level = 0;
    int64_t Coins = 0;
    float Speed = 0;
    bool Active = false;
    std::string Name;

    PlayerRecord() = default;
    PlayerRecord(int32_t level, int64_t coins, float speed, bool active, std::string name)
        : Level(level), Coins(coins), Speed(speed), Active(active), Name(std::move(name)) {}
    // Names and types have to match those in GetObjectData, since each entry is looked up by name;
    // the order of the entries doesn't matter.
    explicit PlayerRecord(const SerializationInfo& info)
        : Level(info.GetInt32("Level")),
          Coins(info.GetInt64("Coins")),
          Speed(info.GetSingle("Speed")),
          Active(info.GetBoolean("Active")),
          Name(info.GetString("Name")) {}

    void GetObjectData(SerializationInfo& info) const {
        info.AddValue("Level", Level);
        info.AddValue("Coins", Coins);
        info.AddValue("Speed", Speed);
        info.AddValue("Active", Active);
        info.AddValue("Name", Name);
    }

    bool operator==(const PlayerRecord&) const = default;
};

// Describes itself with fewer names than PlayerRecord reads back.
struct PartialRecord {
    PartialRecord() = default;
    explicit PartialRecord(const SerializationInfo&) {}
    void GetObjectData(SerializationInfo& info) const { info.AddValue("Level", int32_t{3}); }
};

const engine::Vector2 SomeVector2{1.5f, -2};
// Negative zero and infinity are values that a conversion through text or arithmetic could easily
// lose.
const engine::Vector3 SomeVector3{-0.f, 3.25f, std::numeric_limits<float>::infinity()};
// The smallest denormal float would turn into 0 if small values were flushed.
const engine::Vector4 SomeVector4{1, 2, std::numeric_limits<float>::denorm_min(), -4};
const engine::Quaternion SomeQuaternion = engine::Quaternion::FromZ(30);
const engine::Bounds SomeBounds{{1, 2, 3}, {0.5f, 0.25f, 4}};
// The coins need more than 32 bits, and the name has characters of two and four bytes in UTF-8, so
// its byte length differs from its number of characters.
const PlayerRecord SomeRecord{42, int64_t{1} << 40, 2.5f, true, "Ведьма 🐉"};

template <typename T>
std::vector<uint8_t> Serialized(const T& value) {
    BinaryWriter writer;
    SerializationUtils::Formatter().Serialize(writer, value);
    return writer.Bytes();
}

std::vector<uint8_t> Int32Bytes(int32_t value) {
    BinaryWriter writer;
    writer.WriteInt32(value);
    return writer.Bytes();
}

TEST(SerializationUtilsTest, EveryCallerGetsTheSameFormatter) {
    EXPECT_EQ(&SerializationUtils::Formatter(), &SerializationUtils::Formatter());
}

TEST(SerializationUtilsTest, EveryKindOfValueRoundTripsInOrder) {
    const auto& formatter = SerializationUtils::Formatter();
    BinaryWriter writer;
    formatter.Serialize(writer, SomeVector2);
    formatter.Serialize(writer, SomeVector3);
    formatter.Serialize(writer, SomeVector4);
    formatter.Serialize(writer, SomeQuaternion);
    formatter.Serialize(writer, SomeBounds);
    formatter.Serialize(writer, SomeRecord);
    // The default record adds the edge case of an empty name and zero numbers.
    formatter.Serialize(writer, PlayerRecord{});

    // Nothing separates the values in the stream, so each read has to consume exactly its own
    // bytes for the next to succeed; AtEnd confirms that none are left.
    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(formatter.Deserialize<engine::Vector2>(reader), SomeVector2);
    const auto vector3 = formatter.Deserialize<engine::Vector3>(reader);
    EXPECT_EQ(vector3, SomeVector3);
    // Needed besides the comparison above because -0.0 == 0.0 holds for floats.
    EXPECT_TRUE(std::signbit(vector3.x));
    EXPECT_EQ(formatter.Deserialize<engine::Vector4>(reader), SomeVector4);
    EXPECT_EQ(formatter.Deserialize<engine::Quaternion>(reader), SomeQuaternion);
    EXPECT_EQ(formatter.Deserialize<engine::Bounds>(reader), SomeBounds);
    EXPECT_EQ(formatter.Deserialize<PlayerRecord>(reader), SomeRecord);
    EXPECT_EQ(formatter.Deserialize<PlayerRecord>(reader), PlayerRecord{});
    EXPECT_TRUE(reader.AtEnd());
}

TEST(SerializationUtilsTest, LayoutIsAKindTagThenTheFields) {
    // Four bytes of kind come first, then each float with its lowest byte first: 1 is 0x3f800000
    // and so gives 0, 0, 0x80, 0x3f.
    EXPECT_EQ(Serialized(engine::Vector2{1, -2}),
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0x80, 0x3f, 0, 0, 0, 0xc0}));

    struct Small {
        Small() = default;
        explicit Small(const SerializationInfo&) {}
        void GetObjectData(SerializationInfo& info) const {
            // Added against the order of the names, so the expected bytes show that entries are
            // sorted.
            info.AddValue("b", true);
            info.AddValue("a", int32_t{-1});
        }
    };
    // An entry is the length of its name, the name, a value tag and the value. That makes 13 bytes
    // for "a" and 10 for "b", and 31 in all with the two leading integers.
    const std::vector<uint8_t> expected = {
        6, 0, 0, 0,                                           // a record
        2, 0, 0, 0,                                           // of two entries, in name order
        1, 0, 0, 0, 'a', 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff,  // "a": int32 -1
        1, 0, 0, 0, 'b', 4, 0, 0, 0, 1,                       // "b": bool true
    };
    EXPECT_EQ(Serialized(Small{}), expected);
}

class TruncatedDataTest : public ::testing::Test {
protected:
    // Reading any proper prefix of `bytes` as a T throws and leaves the reader at the start.
    template <typename T>
    void ExpectEveryPrefixToFail(const std::vector<uint8_t>& bytes) {
        // Starts with no bytes at all and stops one short of the full length; for a Vector2 of 12
        // bytes that is sizes 0 to 11.
        for (size_t size = 0; size < bytes.size(); ++size) {
            SCOPED_TRACE(size);
            BinaryReader reader(std::span(bytes).first(size));
            EXPECT_THROW(SerializationUtils::Formatter().Deserialize<T>(reader), std::out_of_range);
            // Getting the first integer again shows that the failed read moved the reader back.
            // Below 4 bytes there is no whole integer to read.
            if (size >= 4) EXPECT_EQ(reader.ReadInt32(), BinaryReader(bytes).ReadInt32());
        }
    }
};

TEST_F(TruncatedDataTest, EveryKindFailsCleanly) {
    ExpectEveryPrefixToFail<engine::Vector2>(Serialized(SomeVector2));
    ExpectEveryPrefixToFail<engine::Vector3>(Serialized(SomeVector3));
    ExpectEveryPrefixToFail<engine::Vector4>(Serialized(SomeVector4));
    ExpectEveryPrefixToFail<engine::Quaternion>(Serialized(SomeQuaternion));
    ExpectEveryPrefixToFail<engine::Bounds>(Serialized(SomeBounds));
    ExpectEveryPrefixToFail<PlayerRecord>(Serialized(SomeRecord));
}

TEST(SerializationUtilsTest, ValueOfAnotherKindIsRefusedAndLeftForTheRightReader) {
    const std::vector<uint8_t> bytes = Serialized(SomeVector3);
    // One reader serves all three calls, so the last can succeed only if both refusals left its
    // position unchanged.
    BinaryReader reader(bytes);
    EXPECT_THROW(SerializationUtils::Formatter().Deserialize<engine::Vector4>(reader),
                 std::out_of_range);
    EXPECT_THROW(SerializationUtils::Formatter().Deserialize<PlayerRecord>(reader),
                 std::out_of_range);
    EXPECT_EQ(SerializationUtils::Formatter().Deserialize<engine::Vector3>(reader), SomeVector3);
}

TEST(SerializationUtilsTest, MalformedRecordsAreRefused) {
    const auto refused = [](const std::vector<uint8_t>& bytes) {
        BinaryReader reader(bytes);
        EXPECT_THROW(SerializationUtils::Formatter().Deserialize<PlayerRecord>(reader),
                     std::out_of_range);
    };
    // The data is well formed but has only "Level", so the constructor of PlayerRecord fails on a
    // name that isn't there.
    refused(Serialized(PartialRecord{}));

    // The first entry's value tag, after the kind, the count and the name "Active".
    std::vector<uint8_t> unknownValueTag = Serialized(SomeRecord);
    // The offset is 18: four bytes each for the kind, the count and the name's length, then the
    // six letters. "Active" sorts first among the five names, and 4 is the tag of a bool; renaming
    // a field can move this position.
    ASSERT_EQ(unknownValueTag[4 + 4 + 4 + 6], 4);
    unknownValueTag[4 + 4 + 4 + 6] = 9;
    refused(unknownValueTag);

    // The data ends right after the count. A reader that reserved room for the largest count
    // before looking at the data could fail with some other exception than the expected one.
    for (const int32_t count : {-1, std::numeric_limits<int32_t>::max()}) {
        std::vector<uint8_t> badCount = Int32Bytes(6);
        const std::vector<uint8_t> countBytes = Int32Bytes(count);
        badCount.insert(badCount.end(), countBytes.begin(), countBytes.end());
        refused(badCount);
    }
}

}  // namespace
