#pragma once

#include <string_view>

// Helpers for the ids the server sends as text.
class StringExtenstions {
public:
    // The all-zero identifier in its standard hyphenated form.
    static constexpr std::string_view EmptyGuid = "00000000-0000-0000-0000-000000000000";
};

// True for no id at all: the empty text or the all-zero identifier.
constexpr bool IsEmptyGuid(std::string_view id) {
    return id.empty() || id == StringExtenstions::EmptyGuid;
}
