#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Reads back what BinaryWriter wrote. Reading past the end of the data throws
// std::out_of_range and leaves the position where it was.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadFloat();
    bool ReadBool();
    std::string ReadString();

    bool AtEnd() const { return _position == _bytes.size(); }

private:
    uint64_t ReadLittleEndian(size_t size);
    void Require(size_t size) const;

    std::span<const uint8_t> _bytes;
    size_t _position = 0;
};

}  // namespace engine
