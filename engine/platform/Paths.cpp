/*
 * Works out the config and data directories from the environment and creates them with mode 0700.
 * Both lookups go through GameDirectory, which picks a base, appends the game's folder and only
 * logs when creation fails, so the path comes back either way. CreateDirectories uses the same
 * recursive helper but throws instead. The helpers leave the cause of a failure in errno, so
 * callers read it at once.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* GameFolder = "vestrik";

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    throw std::runtime_error("No home directory");
}

bool MakeDirectory(const std::filesystem::path& directory) {
    // An existing plain file counts as success here too, which is why CreateDirectories checks the
    // type afterwards.
    return ::mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST;
}

bool MakeDirectories(const std::filesystem::path& directory) {
    if (MakeDirectory(directory)) return true;
    // Only a missing parent is worth climbing for; the root and an empty path are their own
    // parents, which ends the recursion. With only /a present, /a/b/c fails first, then b is made,
    // then c.
    if (errno != ENOENT || directory.parent_path() == directory) return false;
    return MakeDirectories(directory.parent_path()) && MakeDirectory(directory);
}

std::filesystem::path GameDirectory(const char* variable, const std::filesystem::path& fallback) {
    const char* base = std::getenv(variable);
    // The rules make a relative (or empty) value invalid, to be ignored.
    std::filesystem::path directory = base && std::filesystem::path(base).is_absolute()
                                          ? std::filesystem::path(base)
                                          : HomeDirectory() / fallback;
    directory /= GameFolder;
    if (!MakeDirectories(directory)) {
        const std::error_code error(errno, std::generic_category());
        Log::Error("Cannot create " + directory.string() + ": " + error.message());
    }
    return directory;
}

}  // namespace

std::filesystem::path Paths::ConfigDirectory() {
    return GameDirectory("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path Paths::DataDirectory() {
    return GameDirectory("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

void Paths::CreateDirectories(const std::filesystem::path& directory) {
    if (!MakeDirectories(directory)) {
        const std::error_code error(errno, std::generic_category());
        throw std::runtime_error("Cannot create " + directory.string() + ": " + error.message());
    }
    if (!std::filesystem::is_directory(directory))
        throw std::runtime_error(directory.string() + " is not a directory");
}

}  // namespace engine
