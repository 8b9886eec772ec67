#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TemporaryDirectory.h"

// An assets folder of its own for a test, written file by file, removed afterwards.
class ArtFolder {
public:
    const std::filesystem::path& Root() const { return _folder.Path(); }

    void Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = _folder.Path() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // An SVG square of `size` pixels filled with `fill`, which may be a placeholder.
    static std::string Square(int size, const std::string& fill) {
        const std::string side = std::to_string(size);
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + side + "' height='" + side +
               "'><rect width='" + side + "' height='" + side + "' fill='" + fill + "'/></svg>";
    }

private:
    TemporaryDirectory _folder;
};
