/*
 * Ties a directory made by mkdtemp to the lifetime of one object, which cannot be copied because
 * two owners would both delete it.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

// A fresh directory under the system's temporary folder, removed with everything in it when
// the object goes away, plus the small file helpers the platform tests share.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // mkdtemp overwrites the X's in place, so _path is set only after it succeeds.
        std::string pattern = (std::filesystem::temp_directory_path() / "vestrik-test-XXXXXX");
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
        _path = pattern;
    }
    ~TemporaryDirectory() {
        // With an error code, remove_all reports failure without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Lists direct entries only, subdirectories included, sorted whatever the iteration order.
    std::set<std::string> FileNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // A file that cannot be opened reads as empty.
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        // The unnamed stream closes with this statement, so the bytes are written out before
        // returning.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::filesystem::path _path;
};
