#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its files, by the XDG base directory rules: settings and credentials
// in the config directory, larger data in the data directory.
class Paths {
public:
    // $XDG_CONFIG_HOME/vestrik, else ~/.config/vestrik; created (mode 0700) when missing.
    static std::filesystem::path ConfigDirectory();
    // $XDG_DATA_HOME/vestrik, else ~/.local/share/vestrik; created (mode 0700) when missing.
    static std::filesystem::path DataDirectory();
    // Creates the directory with the parents it lacks (mode 0700) unless it is there; throws
    // std::runtime_error when it cannot, or when the path names something else.
    static void CreateDirectories(const std::filesystem::path& directory);
};

}  // namespace engine
