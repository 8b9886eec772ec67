/*
 * Passes credential calls on to a KeyValueFile, which holds the entries in memory and rewrites its
 * file as they change.
 */
#include "engine/platform/FileCredentialStore.h"

namespace engine {

FileCredentialStore::FileCredentialStore(const std::filesystem::path& directory)
    : _file(directory / FileName) {}

std::optional<std::string> FileCredentialStore::Get(std::string_view key) const {
    const std::string* value = _file.Find(key);
    if (!value) return std::nullopt;
    // Returns a copy, so the caller's value outlives a later Remove.
    return *value;
}

bool FileCredentialStore::Set(std::string_view key, std::string value) {
    return _file.Set(key, std::move(value));
}

bool FileCredentialStore::Remove(std::string_view key) {
    return _file.Remove(key);
}

}  // namespace engine
