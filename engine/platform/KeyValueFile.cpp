/*
 * Loads the whole file into a map once, on construction, and answers lookups from memory. A change
 * goes to the map first, then Save encodes all of the map and hands it to AtomicFile. Decode
 * accepts only text that matches the format from the header to the end marker, so damage yields no
 * values at all instead of some of them.
 */
#include "engine/platform/KeyValueFile.h"

#include <charconv>
#include <optional>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The file: this header, then per entry "<key length> <value length>\n<key><value>\n", then
// the end marker as its last bytes.
constexpr std::string_view Header = "vestrik-kv 1\n";
constexpr std::string_view EndMarker = "end\n";

// The key "ab" with the value "xyz" becomes "2 3", a newline, "abxyz" and a newline. The map is
// sorted, so equal maps give equal bytes.
std::string Encode(const Values& values) {
    std::string text(Header);
    for (const auto& [key, value] : values) {
        text += std::to_string(key.size());
        text += ' ';
        text += std::to_string(value.size());
        text += '\n';
        text += key;
        text += value;
        text += '\n';
    }
    text += EndMarker;
    return text;
}

// Takes a decimal length and the character that must follow it off the front of `text`.
std::optional<size_t> TakeLength(std::string_view& text, char terminator) {
    size_t length = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, length);
    // The end is checked before the terminator is read. A number too large for size_t comes back
    // as an error from from_chars and is refused as well.
    if (error != std::errc() || next == end || *next != terminator) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(next - text.data()) + 1);
    return length;
}

std::optional<Values> Decode(std::string_view text) {
    if (!text.starts_with(Header)) return std::nullopt;
    text.remove_prefix(Header.size());
    Values values;
    // Compares all of the remaining text, and only between entries, so a value that contains the
    // marker does not end the loop. Bytes after the marker, or a missing marker, fail in
    // TakeLength, which finds no digit.
    while (text != EndMarker) {
        const auto keyLength = TakeLength(text, ' ');
        if (!keyLength) return std::nullopt;
        const auto valueLength = TakeLength(text, '\n');
        if (!valueLength) return std::nullopt;
        // Subtracts instead of adding the two lengths, as a damaged file could make the sum
        // overflow. The `>=` keeps one byte for the closing newline: lengths 2 and 3 need 6 bytes,
        // and with 5 left, 3 >= 3 refuses the entry.
        if (*keyLength > text.size() || *valueLength >= text.size() - *keyLength) {
            return std::nullopt;
        }
        const size_t entryLength = *keyLength + *valueLength;
        if (text[entryLength] != '\n') return std::nullopt;
        // If a key appears twice, the later entry wins.
        values.insert_or_assign(std::string(text.substr(0, *keyLength)),
                                std::string(text.substr(*keyLength, *valueLength)));
        text.remove_prefix(entryLength + 1);
    }
    return values;
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code error;
    const auto text = AtomicFile::Read(_path, error);
    // A file that does not exist yet is the normal first start, so nothing is logged.
    if (error == std::errc::no_such_file_or_directory) return;
    if (!text) {
        Log::Warning("Cannot read " + _path.string() + ": " + error.message() + "; starting empty");
        return;
    }
    auto values = Decode(*text);
    if (!values) {
        Log::Warning("Cannot read " + _path.string() + ": truncated or damaged; starting empty");
        return;
    }
    _values = std::move(*values);
}

// The pointer leads into the map: a Set of the same key changes the string behind it, and a Remove
// of that key leaves it dangling.
const std::string* KeyValueFile::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

bool KeyValueFile::Set(std::string_view key, std::string value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value) return true;
    _values.insert_or_assign(std::string(key), std::move(value));
    return Save();
}

bool KeyValueFile::Remove(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return true;
    _values.erase(found);
    return Save();
}

bool KeyValueFile::Save() const {
    const std::error_code error = AtomicFile::Write(_path, Encode(_values));
    // Names the path and the reason but not the entries, because credentials are kept in such
    // files too.
    if (error) Log::Error("Cannot write " + _path.string() + ": " + error.message());
    return !error;
}

}  // namespace engine
