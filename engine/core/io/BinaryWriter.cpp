/*
 * Encodes numbers with shifts, so the bytes come out the same whatever the byte order of the host.
 */
#include "engine/core/io/BinaryWriter.h"

#include <bit>

namespace engine {

void BinaryWriter::WriteLittleEndian(uint64_t bits, int size) {
    // The lowest byte goes first: 0x0102 written in 4 bytes becomes 02 01 00 00.
    for (int i = 0; i < size; ++i)
        _bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteInt32(int32_t value) {
    WriteLittleEndian(static_cast<uint32_t>(value), 4);
}

void BinaryWriter::WriteInt64(int64_t value) {
    WriteLittleEndian(static_cast<uint64_t>(value), 8);
}

void BinaryWriter::WriteFloat(float value) {
    WriteLittleEndian(std::bit_cast<uint32_t>(value), 4);
}

void BinaryWriter::WriteBool(bool value) {
    _bytes.push_back(value ? 1 : 0);
}

void BinaryWriter::WriteString(std::string_view value) {
    // The count is in bytes, not characters, and no terminator follows the text.
    WriteInt32(static_cast<int32_t>(value.size()));
    _bytes.insert(_bytes.end(), value.begin(), value.end());
}

}  // namespace engine
