/*
 * Produces JSON text by appending to _text in a single pass, so the order of the calls is the
 * order of the output. Numbers share the two Append helpers, while text values and keys both go
 * through String, which does the quoting and escaping. Key is the one method here that adds commas
 * and colons.
 */
#include "protocol/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence that starts at text[at], or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms, and 80 to BF only continue a sequence, so none of
    // them is a lead byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below within bounds.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (byte < low || byte > high) return 0;
        // The narrowed range applies to the second byte only. E2 82 AC gives 3, while E0 80 80
        // gives 0 because 80 is below A0.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

template <typename T>
void AppendNumber(std::string& text, T value) {
    // The longest 64-bit integer takes 20 characters and the longest shortest-form double 24, so
    // to_chars has room and its error code is not looked at.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text.append(buffer, end);
}

// JSON has no infinities or NaN; those are written as null, which reads back as the default.
template <typename T>
void AppendFloatingPoint(std::string& text, T value) {
    if (std::isfinite(value)) {
        AppendNumber(text, value);
    } else {
        text += "null";
    }
}

}  // namespace

void JsonWriter::Value(bool value) {
    _text += value ? "true" : "false";
}

void JsonWriter::Value(const std::string& text) {
    String(text);
}

void JsonWriter::Integer(std::int64_t value) {
    AppendNumber(_text, value);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    AppendNumber(_text, value);
}

void JsonWriter::Number(double value) {
    AppendFloatingPoint(_text, value);
}

void JsonWriter::Number(float value) {
    // Kept as a float so that the shortest text is chosen for that type: 0.1f gives 0.1, but
    // widened to double it would give 0.10000000149011612.
    AppendFloatingPoint(_text, value);
}

// Bytes that are not well-formed UTF-8 are written as U+FFFD, so the text stays readable.
void JsonWriter::String(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    _text += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const auto length = Utf8SequenceLength(text, i); length > 0) {
                _text.append(text.substr(i, length));
                i += length;
            } else {
                _text += ReplacementCharacter;
                // Only one byte is given up, so the bytes FF 41 become U+FFFD followed by A.
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"':
                _text += "\\\"";
                break;
            case '\\':
                _text += "\\\\";
                break;
            case '\b':
                _text += "\\b";
                break;
            case '\f':
                _text += "\\f";
                break;
            case '\n':
                _text += "\\n";
                break;
            case '\r':
                _text += "\\r";
                break;
            case '\t':
                _text += "\\t";
                break;
            default:
                if (c < 0x20) {
                    _text += "\\u00";
                    _text += Hex[c >> 4];
                    _text += Hex[c & 0xF];
                } else {
                    _text += static_cast<char>(c);
                }
        }
        ++i;
    }
    _text += '"';
}

void JsonWriter::Key(std::string_view name, bool& first) {
    // The caller keeps one flag per object, true before its first key; a flag shared with a nested
    // object would misplace commas.
    if (!first) _text += ',';
    first = false;
    String(name);
    _text += ':';
}
