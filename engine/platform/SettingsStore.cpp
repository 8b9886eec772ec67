/*
 * Keeps settings as strings in a KeyValueFile and converts to and from int at this boundary. The
 * getters look a key up in _file, and a null pointer from Find means the key is absent. The
 * setters pass the file's own success flag straight back.
 */
#include "engine/platform/SettingsStore.h"

#include <charconv>

namespace engine {

SettingsStore::SettingsStore(const std::filesystem::path& directory)
    : _file(directory / FileName) {}

std::optional<std::string> SettingsStore::Get(std::string_view key) const {
    const std::string* value = _file.Find(key);
    if (!value) return std::nullopt;
    return *value;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = _file.Find(key);
    return value ? *value : std::string(defaultValue);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const std::string* value = _file.Find(key);
    if (!value) return defaultValue;
    int number = 0;
    const char* end = value->data() + value->size();
    const auto [next, error] = std::from_chars(value->data(), end, number);
    // The whole value must parse: "12" gives 12, while "12px" stops early with next short of end
    // and gives the default. Empty text and numbers outside int also give the default.
    return error == std::errc() && next == end ? number : defaultValue;
}

bool SettingsStore::Contains(std::string_view key) const {
    return _file.Find(key) != nullptr;
}

bool SettingsStore::Set(std::string_view key, std::string value) {
    return _file.Set(key, std::move(value));
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    return _file.Set(key, std::to_string(value));
}

bool SettingsStore::Remove(std::string_view key) {
    return _file.Remove(key);
}

}  // namespace engine
