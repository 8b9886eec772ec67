#pragma once

#include <string_view>

namespace server {

// The rule for display names: 1 to 20 characters of well-formed UTF-8, neither starting
// nor ending with a space. Allowed are the ASCII letters and digits, space, '_', '-' and
// '#', and every character from U+00C0 on (the letters of other scripts, with their marks)
// except × and ÷, the general-punctuation block (odd spaces, zero-width and direction
// marks), noncharacters, variation selectors, the byte-order mark, private-use characters,
// tags and the specials block.
class PlayerName {
public:
    static constexpr int MaxLength = 20;

    static bool IsValid(std::string_view name);
};

}  // namespace server
