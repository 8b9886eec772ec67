/*
 * Decodes values from a borrowed span of bytes, moving one shared position forward. The fixed-size
 * reads go through ReadLittleEndian, which checks the length before it moves.
 */
#include "engine/core/io/BinaryReader.h"

#include <bit>
#include <stdexcept>

namespace engine {

void BinaryReader::Require(size_t size) const {
    // The position never passes the size, so this subtraction can't wrap, while adding the size to
    // the position could.
    if (_bytes.size() - _position < size) throw std::out_of_range("end of data");
}

uint64_t BinaryReader::ReadLittleEndian(size_t size) {
    Require(size);
    uint64_t bits = 0;
    for (size_t i = 0; i < size; ++i)
        bits |= uint64_t{_bytes[_position + i]} << (8 * i);
    _position += size;
    return bits;
}

int32_t BinaryReader::ReadInt32() {
    return static_cast<int32_t>(ReadLittleEndian(4));
}

int64_t BinaryReader::ReadInt64() {
    return static_cast<int64_t>(ReadLittleEndian(8));
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(4)));
}

bool BinaryReader::ReadBool() {
    return ReadLittleEndian(1) != 0;
}

std::string BinaryReader::ReadString() {
    // ReadInt32 moves past the count before the text's length is checked, so a failure has to
    // rewind to here.
    const size_t start = _position;
    const int32_t size = ReadInt32();
    if (size < 0 || _bytes.size() - _position < static_cast<size_t>(size)) {
        _position = start;
        throw std::out_of_range("end of data");
    }
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), size);
    _position += size;
    return text;
}

}  // namespace engine
