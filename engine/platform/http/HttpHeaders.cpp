/*
 * Stores headers in arrival order and searches them linearly, folding only ASCII letters so that
 * the locale plays no part. Duplicates are kept.
 */
#include "engine/platform/http/HttpHeaders.h"

#include <algorithm>

namespace engine {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

void HttpHeaders::Add(std::string name, std::string value) {
    _entries.emplace_back(std::move(name), std::move(value));
}

// The view points into the stored entry, so a later Add may invalidate it.
std::optional<std::string_view> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [entryName, value] : _entries) {
        if (EqualIgnoringCase(entryName, name)) return value;
    }
    return std::nullopt;
}

}  // namespace engine
