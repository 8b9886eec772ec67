#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/io/BinaryReader.h"
#include "engine/core/io/BinaryWriter.h"
#include "engine/core/io/SerializationInfo.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace brask {

// A record that describes itself as name-value entries and is rebuilt from them.
template <typename T>
concept SerializableRecord = requires(const T& record, engine::SerializationInfo& info) {
    record.GetObjectData(info);
    requires std::constructible_from<T, const engine::SerializationInfo&>;
};

// Writes vectors, quaternions, boxes and records in a tagged binary layout and reads them
// back. Every value starts with an int32 kind tag, then its fields, in BinaryWriter's
// little-endian encoding (floats as IEEE-754 bits, texts as an int32 byte count and UTF-8):
//   1 Vector2     x, y (floats)
//   2 Vector3     x, y, z
//   3 Vector4     x, y, z, w
//   4 Quaternion  x, y, z, w
//   5 Bounds      center x, y, z, then extents x, y, z
//   6 record      int32 entry count, then for each entry in name order: the name (text),
//                 an int32 value tag (1 int32, 2 int64, 3 float, 4 bool, 5 text) and the
//                 value (a bool is one byte, 0 or 1)
class BinaryFormatter {
public:
    void Serialize(engine::BinaryWriter& writer, engine::Vector2 value) const;
    void Serialize(engine::BinaryWriter& writer, engine::Vector3 value) const;
    void Serialize(engine::BinaryWriter& writer, engine::Vector4 value) const;
    void Serialize(engine::BinaryWriter& writer, engine::Quaternion value) const;
    void Serialize(engine::BinaryWriter& writer, const engine::Bounds& value) const;

    template <SerializableRecord T>
    void Serialize(engine::BinaryWriter& writer, const T& record) const {
        engine::SerializationInfo info;
        record.GetObjectData(info);
        WriteRecord(writer, info);
    }

    // Reads one value written as a T. Truncated data or data of another kind throws
    // std::out_of_range and leaves the reader where it was.
    template <typename T>
    T Deserialize(engine::BinaryReader& reader) const {
        engine::BinaryReader attempt = reader;
        T value = Read(attempt, std::type_identity<T>{});
        reader = attempt;
        return value;
    }

private:
    static engine::Vector2 Read(engine::BinaryReader& reader, std::type_identity<engine::Vector2>);
    static engine::Vector3 Read(engine::BinaryReader& reader, std::type_identity<engine::Vector3>);
    static engine::Vector4 Read(engine::BinaryReader& reader, std::type_identity<engine::Vector4>);
    static engine::Quaternion Read(engine::BinaryReader& reader,
                                   std::type_identity<engine::Quaternion>);
    static engine::Bounds Read(engine::BinaryReader& reader, std::type_identity<engine::Bounds>);

    template <SerializableRecord T>
    static T Read(engine::BinaryReader& reader, std::type_identity<T>) {
        return T(ReadRecord(reader));
    }

    static void WriteRecord(engine::BinaryWriter& writer, const engine::SerializationInfo& info);
    static engine::SerializationInfo ReadRecord(engine::BinaryReader& reader);
};

}  // namespace brask
