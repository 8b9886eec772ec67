#pragma once

#include <span>
#include <string>

namespace server {

// Writes digests as text: two lower-case hexadecimal digits per byte.
class LowerHex {
public:
    static std::string Of(std::span<const unsigned char> bytes) {
        static constexpr char Digits[] = "0123456789abcdef";
        std::string text;
        text.reserve(bytes.size() * 2);
        for (const unsigned char byte : bytes) {
            text += Digits[byte >> 4];
            text += Digits[byte & 15];
        }
        return text;
    }
};

}  // namespace server
