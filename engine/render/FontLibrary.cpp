/*
 * Finds a regular and a bold font file for each family through fontconfig at construction, then
 * opens a file through SDL_ttf when a face is first asked for. Find's results go into _faces in
 * pairs, a layout that the lookups by family and weight rely on. A face has one open handle that
 * changes size on demand, so a pointer from Font carries the size last asked of that face.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Glyph coverage does not depend on the size: a face first opened to answer which glyphs it
// has opens at this one.
constexpr int ProbeSize = 16;

// Copies the property's first value, since fontconfig's pointer belongs to the pattern, which Find
// destroys soon after. A property the pattern lacks gives an empty string.
std::string Text(FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> families) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    // A configuration of our own, let go once the files are known: fontconfig's shared one
    // is never freed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (const std::string& family : families) {
        // Two entries per family, regular first, even when Find fails: Face computes family * 2 +
        // bold, so the bold face of family 1 is entry 3.
        _faces.push_back(Find(config, family, false));
        _faces.push_back(Find(config, family, true));
    }
    if (config) FcConfigDestroy(config);
}

FontLibrary::~FontLibrary() {
    for (const FaceFile& face : _faces) {
        if (face.font) TTF_CloseFont(face.font);
    }
    TTF_Quit();
}

FontLibrary::FaceFile FontLibrary::Find(FcConfig* config, const std::string& family, bool bold) {
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        Log::Error("No font found for " + family);
        return {};
    }
    FaceFile face{Text(match, FC_FILE)};
    const std::string found = Text(match, FC_FAMILY);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternDestroy(match);
    if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(found.c_str()),
                           reinterpret_cast<const FcChar8*>(family.c_str())) != 0) {
        Log::Warning("Font " + family + " not found; using " + found);
    }
    // A bold request that matched a lighter face is thickened when opened; a regular request is
    // left as it is.
    face.emboldened = bold && weight < FC_WEIGHT_BOLD;
    return face;
}

TTF_Font* FontLibrary::Open(FaceFile& face, int size) {
    if (face.tried) return face.font;
    // Set before the attempt, so a file that fails to open is logged once and later calls just
    // return null. On an open face the size argument has no effect; Font does the resizing.
    face.tried = true;
    face.font = face.path.empty() ? nullptr : TTF_OpenFont(face.path.c_str(), size);
    if (face.font) {
        face.size = size;
        if (face.emboldened) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
        TTF_SetFontDirection(face.font, TTF_DIRECTION_LTR);
    } else if (!face.path.empty()) {
        Log::Error("Cannot open the font " + face.path + ": " + TTF_GetError());
    }
    return face.font;
}

TTF_Font* FontLibrary::Font(size_t family, bool bold, int size) {
    FaceFile& face = Face(family, bold);
    TTF_Font* font = Open(face, size);
    // A new size empties the face's glyph cache: only when it changes.
    if (font && face.size != size) {
        // Zero marks the size as unknown until the change succeeds, so a failed change is tried
        // again on the next request. A face probed at 16 and then wanted at 24 goes 16, 0, 24.
        face.size = 0;
        if (TTF_SetFontSize(font, size) != 0) return nullptr;
        face.size = size;
    }
    return font;
}

size_t FontLibrary::OpenFaces() const {
    size_t open = 0;
    for (const FaceFile& face : _faces)
        open += face.font ? 1 : 0;
    return open;
}

bool FontLibrary::Provides(size_t family, bool bold, char32_t codepoint) {
    TTF_Font* font = Open(Face(family, bold), ProbeSize);
    return font && TTF_GlyphIsProvided32(font, codepoint);
}

// Stops at the first family that has the glyph, so this search opens a later family's file only
// when the earlier ones lack it.
std::optional<size_t> FontLibrary::FamilyFor(char32_t codepoint, bool bold) {
    for (size_t family = 0; family < FamilyCount(); ++family) {
        if (Provides(family, bold, codepoint)) return family;
    }
    return std::nullopt;
}

}  // namespace engine
