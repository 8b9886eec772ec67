#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace engine {

// The game's fonts, found through fontconfig by family name, each in a regular and a bold
// face and opened per pixel size on first use. The families are in fallback order: a
// character is drawn with the first family that has a glyph for it (Noto Sans for Latin and
// Cyrillic, then Noto Sans Thai). A family fontconfig lacks is replaced by its nearest match
// (logged); a missing bold face is emboldened from the regular one.
class FontLibrary {
public:
    explicit FontLibrary(std::vector<std::string> families = {"Noto Sans", "Noto Sans Thai"});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    size_t FamilyCount() const { return _faces.size() / 2; }
    // The file of a face; empty when fontconfig found none.
    const std::string& Path(size_t family, bool bold) const { return Face(family, bold).path; }
    // The face at a size in pixels per em; null when it cannot be opened.
    TTF_Font* Font(size_t family, bool bold, int size);
    bool Provides(size_t family, bool bold, char32_t codepoint);
    // The first family with a glyph for the character; none when no family has one.
    std::optional<size_t> FamilyFor(char32_t codepoint, bool bold);

private:
    struct FaceFile {
        std::string path;
        bool emboldened = false;
    };

    const FaceFile& Face(size_t family, bool bold) const { return _faces.at(family * 2 + bold); }
    static FaceFile Find(FcConfig* config, const std::string& family, bool bold);

    std::vector<FaceFile> _faces;
    std::map<std::tuple<size_t, bool, int>, TTF_Font*> _fonts;
};

}  // namespace engine
