#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/KeyValueFile.h"

namespace engine {

// The game's persistent settings ("Auth:Login", "Settings:Locale", "LootDB", ...): strings by
// key in one file of the given directory. Every change is written to disk at once: the game
// changes settings rarely, and a change is then never lost to a crash. Not for secrets.
class SettingsStore {
public:
    static constexpr std::string_view FileName = "settings";

    explicit SettingsStore(const std::filesystem::path& directory);

    std::optional<std::string> Get(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The default also when the stored value is not a whole decimal int.
    int GetInt(std::string_view key, int defaultValue) const;
    bool Contains(std::string_view key) const;

    // False when the file could not be written; the value is still kept for this run.
    bool Set(std::string_view key, std::string value);
    bool SetInt(std::string_view key, int value);
    bool Remove(std::string_view key);
    // The last change could not be written.
    bool WriteFailed() const { return _file.WriteFailed(); }

private:
    KeyValueFile _file;
};

}  // namespace engine
