#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Reads and replaces whole files so that a crash leaves either the old or the new contents,
// never a mix: new contents go to a temporary file beside the target, are flushed to disk and
// then renamed over it. The files it writes are readable and writable by the user only.
class AtomicFile {
public:
    // Nothing when the file is absent (`error` is then no_such_file_or_directory) or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& path,
                                           std::error_code& error);
    // On failure the old file is untouched and no temporary file is left behind.
    static std::error_code Write(const std::filesystem::path& path, std::string_view contents);
};

}  // namespace engine
