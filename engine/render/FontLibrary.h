#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace engine {

// The game's fonts, found through fontconfig by family name, each in a regular and a bold
// face. A face is opened once, on first use, and set to the size each use asks for. The families
// are in fallback order: a character is drawn with the first family that has a glyph for it (Noto
// Sans for Latin and Cyrillic, then Noto Sans Thai). A family fontconfig lacks is replaced by its
// nearest match (logged); a missing bold face is emboldened from the regular one.
class FontLibrary {
public:
    explicit FontLibrary(std::vector<std::string> families = {"Noto Sans", "Noto Sans Thai"});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    size_t FamilyCount() const { return _faces.size() / 2; }
    // The file of a face; empty when fontconfig found none.
    const std::string& Path(size_t family, bool bold) const { return Face(family, bold).path; }
    // The face set to a size in pixels per em, until the next call; null when it cannot be
    // opened.
    TTF_Font* Font(size_t family, bool bold, int size);
    // How many faces are open.
    size_t OpenFaces() const;
    bool Provides(size_t family, bool bold, char32_t codepoint);
    // The first family with a glyph for the character; none when no family has one.
    std::optional<size_t> FamilyFor(char32_t codepoint, bool bold);

private:
    struct FaceFile {
        std::string path;
        bool emboldened = false;
        // Opened on first use; tried once.
        TTF_Font* font = nullptr;
        bool tried = false;
        int size = 0;
    };

    const FaceFile& Face(size_t family, bool bold) const { return _faces.at(family * 2 + bold); }
    FaceFile& Face(size_t family, bool bold) { return _faces.at(family * 2 + bold); }
    static FaceFile Find(FcConfig* config, const std::string& family, bool bold);
    // The face's font, opened at that size when it is not open yet; null when it cannot be.
    static TTF_Font* Open(FaceFile& face, int size);

    std::vector<FaceFile> _faces;
};

}  // namespace engine
