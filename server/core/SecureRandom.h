#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace server {

// Randomness from the operating system's generator, for everything a guess must not find:
// salts, tokens, login ids and passwords.
class SecureRandom {
public:
    static std::vector<unsigned char> Bytes(std::size_t count);
    // `byteCount` random bytes as lower-case hexadecimal digits.
    static std::string Hex(std::size_t byteCount);
    // A random (version 4) GUID in its 36-character hyphenated form.
    static std::string Guid();
};

}  // namespace server
