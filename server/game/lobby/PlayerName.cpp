/*
 * Checks a display name in one pass over its bytes. IsValid has Decode read one code point at a
 * time, puts each through IsAllowed and stops at the first failure. Length is counted in code
 * points, so a two-byte letter counts once, while a separate combining mark counts as a character
 * of its own.
 */
#include "server/game/lobby/PlayerName.h"

#include <cstdint>
#include <optional>

namespace server {

namespace {

// The code point that starts at `at`, moving `at` past it; none for a malformed, overlong
// or surrogate sequence.
std::optional<char32_t> Decode(std::string_view text, std::size_t& at) {
    // Reads without a bounds check, so the caller must ensure `at` is inside the text.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t code = 0;
    // The lead byte's high bits tell how many continuation bytes follow, kept in `length`; its low
    // bits start the code.
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < length; ++i) {
        if (at >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[at++]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    // Smallest code that needs each number of continuation bytes. C0 AF decodes to 0x2F, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t Shortest[] = {0, 0x80, 0x800, 0x10000};
    if (code < Shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return code;
}

// ASCII is limited to a list of permitted characters; from U+00C0 on, everything passes except the
// listed ranges.
bool IsAllowed(char32_t c) {
    if (c < 0x80) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '_' || c == '-' || c == '#';
    }
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    const bool excluded = (c >= 0x2000 && c <= 0x206F) || (c >= 0xE000 && c <= 0xF8FF) ||
                          (c >= 0xFDD0 && c <= 0xFDEF) || (c >= 0xFE00 && c <= 0xFE0F) ||
                          c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFF) ||
                          (c >= 0xE0000 && c <= 0xE007F) || c >= 0xF0000;
    return !excluded;
}

}  // namespace

bool PlayerName::IsValid(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    int length = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> c = Decode(name, at);
        // Only allowed characters reach the counter, and the 21st ends the check.
        if (!c || !IsAllowed(*c) || ++length > MaxLength) return false;
    }
    return true;
}

}  // namespace server
