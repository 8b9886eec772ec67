#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// A new empty directory under the temporary one, named "vestrik-<name>-" and six random
// characters: a benchmark's fresh data directory.
inline std::filesystem::path FreshDirectory(const std::string& name) {
    std::string pattern = std::filesystem::temp_directory_path() / ("vestrik-" + name + "-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data directory");
    return pattern;
}
