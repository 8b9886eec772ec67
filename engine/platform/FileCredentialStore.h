#pragma once

#include <filesystem>

#include "engine/platform/ICredentialStore.h"
#include "engine/platform/KeyValueFile.h"

namespace engine {

// Keeps credentials in their own file of the given directory, created readable and writable
// by the user only and replaced atomically on every change; a file found readable by others is
// made the user's alone again.
class FileCredentialStore final : public ICredentialStore {
public:
    static constexpr std::string_view FileName = "credentials";

    explicit FileCredentialStore(const std::filesystem::path& directory);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string value) override;
    bool Remove(std::string_view key) override;

private:
    KeyValueFile _file;
};

}  // namespace engine
