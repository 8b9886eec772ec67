#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The header lines of an HTTP message in their order. Names compare without regard to case,
// as HTTP wants.
class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries) : _entries(entries) {}

    void Add(std::string name, std::string value);
    // The value of the first header of that name.
    std::optional<std::string_view> Find(std::string_view name) const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
