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

// The entries of a file, up to the first one that is not whole; `whole` tells whether the
// file was whole to its end marker. An entry counts only with its closing newline, so a cut
// never passes off part of a value as all of it.
struct Decoded {
    Values values;
    bool whole = false;
};

Decoded Decode(std::string_view text) {
    Decoded decoded;
    if (!text.starts_with(Header)) return decoded;
    text.remove_prefix(Header.size());
    while (text != EndMarker) {
        const auto keyLength = TakeLength(text, ' ');
        if (!keyLength) return decoded;
        const auto valueLength = TakeLength(text, '\n');
        if (!valueLength) return decoded;
        if (*keyLength > text.size() || *valueLength >= text.size() - *keyLength) return decoded;
        const size_t entryLength = *keyLength + *valueLength;
        if (text[entryLength] != '\n') return decoded;
        decoded.values.insert_or_assign(std::string(text.substr(0, *keyLength)),
                                        std::string(text.substr(*keyLength, *valueLength)));
        text.remove_prefix(entryLength + 1);
    }
    decoded.whole = true;
    return decoded;
}

// What a file holds, whole or not; nothing for a file that is absent or unreadable.
Decoded ReadFile(const std::filesystem::path& path, std::error_code& error) {
    const auto text = AtomicFile::Read(path, error);
    return text ? Decode(*text) : Decoded{};
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code error;
    Decoded current = ReadFile(_path, error);
    if (error == std::errc::no_such_file_or_directory) return;
    if (current.whole) {
        _values = std::move(current.values);
        _fileWhole = true;
        return;
    }
    std::error_code previousError;
    Decoded previous = ReadFile(PreviousPath(), previousError);
    const size_t kept = current.values.size();
    const size_t recovered = previous.values.size();
    // The current file's whole entries are newer than the previous copy's.
    _values = std::move(previous.values);
    for (auto& [key, value] : current.values)
        _values.insert_or_assign(key, std::move(value));
    Log::Warning("Cannot read " + _path.string() + ": " +
                 (error ? error.message() : std::string("truncated or damaged")) + "; kept " +
                 std::to_string(kept) + " whole entries of it and read the previous copy's " +
                 std::to_string(recovered));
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

bool KeyValueFile::Save() {
    if (_fileWhole) KeepPrevious();
    const std::error_code error = AtomicFile::Write(_path, Encode(_values));
    if (error) {
        if (!_writeFailed) Log::Error("Cannot write " + _path.string() + ": " + error.message());
        _writeFailed = true;
        return false;
    }
    _fileWhole = true;
    _writeFailed = false;
    return true;
}

void KeyValueFile::KeepPrevious() const {
    // A link under a temporary name, then renamed over the previous copy: the copy is always
    // one whole file, and the current one never goes missing.
    const std::filesystem::path previous = PreviousPath();
    const std::filesystem::path temporary = previous.string() + ".new";
    std::error_code error;
    std::filesystem::remove(temporary, error);
    std::filesystem::create_hard_link(_path, temporary, error);
    if (error) std::filesystem::copy_file(_path, temporary, error);
    if (!error) std::filesystem::rename(temporary, previous, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        Log::Warning("Cannot keep the previous copy of " + _path.string());
    }
}

std::filesystem::path KeyValueFile::PreviousPath() const {
    return _path.string() + std::string(PreviousSuffix);
}

}  // namespace engine
