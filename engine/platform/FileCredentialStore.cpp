#include "engine/platform/FileCredentialStore.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {

// A credentials file that others may read (copied in, or its mode changed by hand) is made the
// user's alone again, with the previous copy beside it, before anything is read from it.
std::filesystem::path OwnersOnly(std::filesystem::path path) {
    namespace fs = std::filesystem;
    constexpr fs::perms others = fs::perms::group_all | fs::perms::others_all;
    for (const fs::path& file :
         {path, fs::path(path.string() + std::string(KeyValueFile::PreviousSuffix))}) {
        std::error_code error;
        const fs::perms perms = fs::status(file, error).permissions();
        if (error || (perms & others) == fs::perms::none) continue;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
        if (error)
            Log::Error("Cannot make " + file.string() +
                       " readable by its owner alone: " + error.message());
        else
            Log::Warning(file.string() + " was readable by others; it is its owner's alone now");
    }
    return path;
}

}  // namespace

FileCredentialStore::FileCredentialStore(const std::filesystem::path& directory)
    : _file(OwnersOnly(directory / FileName)) {}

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
