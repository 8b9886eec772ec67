#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A map of strings kept in one file that is rewritten whole, atomically, on every change.
// Entries are length-prefixed and the file ends with a marker, so any byte string round-trips
// and a truncated or damaged file is recognised and read as empty.
class KeyValueFile {
public:
    // Loads the file; one that exists but cannot be read or parsed is logged once and ignored.
    explicit KeyValueFile(std::filesystem::path path);

    const std::string* Find(std::string_view key) const;
    // False when the file could not be written; the change is kept in memory either way.
    bool Set(std::string_view key, std::string value);
    bool Remove(std::string_view key);

private:
    bool Save() const;

    std::filesystem::path _path;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace engine
