/*
 * Writes each value as a kind tag followed by its fields, and reads it back by checking the tag
 * and taking the fields in the same order. Each Serialize overload therefore has a Read overload
 * that must change along with it. Records pass through a SerializationInfo, whose entries carry a
 * second tag for the type of their value. The read functions throw on bad data without rewinding,
 * because Deserialize gives them a copy of the caller's reader.
 */
#include "brask/serialization/BinaryFormatter.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>

namespace brask {

using engine::BinaryReader;
using engine::BinaryWriter;

namespace {

// These numbers are part of the stored data: Vector3 is 2 and Record is 6. A new kind goes at the
// end, since one inserted earlier would renumber the rest and make existing data unreadable.
enum class Kind : int32_t { Vector2 = 1, Vector3, Vector4, Quaternion, Bounds, Record };

// Numbered apart from Kind, so a 1 means Int32 here but Vector2 there; the position in the data
// decides which applies. These numbers are stored too and must stay fixed.
enum class ValueTag : int32_t { Int32 = 1, Int64, Float, Bool, String };

void WriteKind(BinaryWriter& writer, Kind kind) {
    writer.WriteInt32(static_cast<int32_t>(kind));
}

void WriteFloats(BinaryWriter& writer, std::initializer_list<float> values) {
    for (const float value : values)
        writer.WriteFloat(value);
}

template <size_t N>
std::array<float, N> ReadFloats(BinaryReader& reader) {
    // Left uninitialised because the loop fills every element, in index order, before the array is
    // returned.
    std::array<float, N> values;
    for (float& value : values)
        value = reader.ReadFloat();
    return values;
}

void ExpectKind(BinaryReader& reader, Kind kind) {
    // The tag is consumed even when it does not match.
    if (reader.ReadInt32() != static_cast<int32_t>(kind)) {
        throw std::out_of_range("unexpected kind of value");
    }
}

// The visitor for an entry's variant: the type it holds picks the overload. The tag goes out
// before the value because ReadValue needs it to know which read to make.
struct ValueWriter {
    BinaryWriter& writer;

    void Tag(ValueTag tag) const { writer.WriteInt32(static_cast<int32_t>(tag)); }
    void operator()(int32_t value) const {
        Tag(ValueTag::Int32);
        writer.WriteInt32(value);
    }
    void operator()(int64_t value) const {
        Tag(ValueTag::Int64);
        writer.WriteInt64(value);
    }
    void operator()(float value) const {
        Tag(ValueTag::Float);
        writer.WriteFloat(value);
    }
    void operator()(bool value) const {
        Tag(ValueTag::Bool);
        writer.WriteBool(value);
    }
    void operator()(const std::string& value) const {
        Tag(ValueTag::String);
        writer.WriteString(value);
    }
};

engine::SerializationInfo::Value ReadValue(BinaryReader& reader) {
    // The enum has a fixed underlying type, so casting an unknown number is well defined; it
    // matches no case and reaches the throw below.
    switch (static_cast<ValueTag>(reader.ReadInt32())) {
        case ValueTag::Int32:
            return reader.ReadInt32();
        case ValueTag::Int64:
            return reader.ReadInt64();
        case ValueTag::Float:
            return reader.ReadFloat();
        case ValueTag::Bool:
            return reader.ReadBool();
        case ValueTag::String:
            return reader.ReadString();
    }
    throw std::out_of_range("unknown value tag");
}

}  // namespace

void BinaryFormatter::Serialize(BinaryWriter& writer, engine::Vector2 value) const {
    WriteKind(writer, Kind::Vector2);
    WriteFloats(writer, {value.x, value.y});
}

void BinaryFormatter::Serialize(BinaryWriter& writer, engine::Vector3 value) const {
    WriteKind(writer, Kind::Vector3);
    WriteFloats(writer, {value.x, value.y, value.z});
}

void BinaryFormatter::Serialize(BinaryWriter& writer, engine::Vector4 value) const {
    WriteKind(writer, Kind::Vector4);
    WriteFloats(writer, {value.x, value.y, value.z, value.w});
}

void BinaryFormatter::Serialize(BinaryWriter& writer, engine::Quaternion value) const {
    WriteKind(writer, Kind::Quaternion);
    WriteFloats(writer, {value.x, value.y, value.z, value.w});
}

void BinaryFormatter::Serialize(BinaryWriter& writer, const engine::Bounds& value) const {
    const engine::Vector3 c = value.center;
    const engine::Vector3 e = value.extents;
    WriteKind(writer, Kind::Bounds);
    // A box with center (1, 2, 3) and extents (4, 5, 6) is stored as the tag 5 and then the floats
    // 1 to 6.
    WriteFloats(writer, {c.x, c.y, c.z, e.x, e.y, e.z});
}

void BinaryFormatter::WriteRecord(BinaryWriter& writer, const engine::SerializationInfo& info) {
    WriteKind(writer, Kind::Record);
    // The count comes first because nothing marks the end of a record. One int32 entry gives 6, 1,
    // its name, 1 and its value.
    writer.WriteInt32(static_cast<int32_t>(info.Values().size()));
    for (const auto& [name, value] : info.Values()) {
        writer.WriteString(name);
        std::visit(ValueWriter{writer}, value);
    }
}

engine::Vector2 BinaryFormatter::Read(BinaryReader& reader, std::type_identity<engine::Vector2>) {
    ExpectKind(reader, Kind::Vector2);
    const auto [x, y] = ReadFloats<2>(reader);
    return {x, y};
}

engine::Vector3 BinaryFormatter::Read(BinaryReader& reader, std::type_identity<engine::Vector3>) {
    ExpectKind(reader, Kind::Vector3);
    const auto [x, y, z] = ReadFloats<3>(reader);
    return {x, y, z};
}

engine::Vector4 BinaryFormatter::Read(BinaryReader& reader, std::type_identity<engine::Vector4>) {
    ExpectKind(reader, Kind::Vector4);
    const auto [x, y, z, w] = ReadFloats<4>(reader);
    return {x, y, z, w};
}

engine::Quaternion BinaryFormatter::Read(BinaryReader& reader,
                                         std::type_identity<engine::Quaternion>) {
    ExpectKind(reader, Kind::Quaternion);
    const auto [x, y, z, w] = ReadFloats<4>(reader);
    return {x, y, z, w};
}

engine::Bounds BinaryFormatter::Read(BinaryReader& reader, std::type_identity<engine::Bounds>) {
    ExpectKind(reader, Kind::Bounds);
    const auto [cx, cy, cz, ex, ey, ez] = ReadFloats<6>(reader);
    return {{cx, cy, cz}, {ex, ey, ez}};
}

engine::SerializationInfo BinaryFormatter::ReadRecord(BinaryReader& reader) {
    ExpectKind(reader, Kind::Record);
    engine::SerializationInfo info;
    const int32_t count = reader.ReadInt32();
    // Without this check a negative count would skip the loop and pass for an empty record, which
    // is what a count of 0 gives.
    if (count < 0) throw std::out_of_range("negative entry count");
    for (int32_t i = 0; i < count; ++i) {
        // Read in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, so two reads inside the call could take the value before the name.
        const std::string name = reader.ReadString();
        info.AddValue(name, ReadValue(reader));
    }
    return info;
}

}  // namespace brask
