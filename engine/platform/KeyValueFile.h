#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A map of strings kept in one file that is rewritten whole, atomically, on every change.
// Entries are length-prefixed and the file ends with a marker, so any byte string round-trips
// and a truncated or damaged file is recognised. Before each change the last whole file is kept
// beside it (name + PreviousSuffix), so that a file damaged later loses nothing that was
// written before its last change.
class KeyValueFile {
public:
    static constexpr std::string_view PreviousSuffix = ".previous";

    // Loads the file. Of one that is damaged or unreadable, every whole entry is kept, and the
    // entries it lost are taken from the previous copy; that is logged once.
    explicit KeyValueFile(std::filesystem::path path);

    const std::string* Find(std::string_view key) const;
    // False when the file could not be written; the change is kept in memory either way. A
    // failure is logged once, until a write succeeds again.
    bool Set(std::string_view key, std::string value);
    bool Remove(std::string_view key);
    // The last write failed.
    bool WriteFailed() const { return _writeFailed; }

private:
    bool Save();
    // Keeps the file on disk as the previous copy, when it is whole.
    void KeepPrevious() const;
    std::filesystem::path PreviousPath() const;

    std::filesystem::path _path;
    std::map<std::string, std::string, std::less<>> _values;
    // The file on disk read whole, or written by us: worth keeping as the previous copy.
    bool _fileWhole = false;
    bool _writeFailed = false;
};

}  // namespace engine
