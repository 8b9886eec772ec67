#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Appends values to a byte buffer in a fixed little-endian layout: integers in
// two's complement, floats as their IEEE-754 bits, texts as an int32 byte
// count followed by the UTF-8 bytes.
class BinaryWriter {
public:
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    void WriteString(std::string_view value);

    const std::vector<uint8_t>& Bytes() const { return _bytes; }

private:
    void WriteLittleEndian(uint64_t bits, int size);

    std::vector<uint8_t> _bytes;
};

}  // namespace engine
