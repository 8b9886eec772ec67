/*
 * Checks how art catalogues are found in an assets folder and how their entries and part
 * animations are loaded. The fixture writes a small folder to disk, and the tests run the
 * catalogue on a store over it: first the sections with their entries and clips, then the loaded
 * pictures, then the clips joined to those pictures. Broken inputs are mixed in on purpose,
 * because a failure has to be reported on its own item while the rest still loads. Many checks use
 * positions in the lists, so the order of entries in the fixture matters.
 */
#include "client/assets/ArtCatalogue.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/math/Color32.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/client/assets/ArtFolder.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

// The pixel at the middle of the sprite's whole picture; clear where it was trimmed.
engine::Color32 Centre(const engine::Sprite& sprite) {
    // The middle is taken in the untrimmed picture and then moved into what was kept: a 32 by 32
    // sprite trimmed by 8 at the left and top has it at (16, 16) - (8, 8) = (8, 8).
    const engine::Vector2Int at =
        engine::Vector2Int{sprite.size.x / 2, sprite.size.y / 2} - sprite.trimTopLeft;
    const engine::Vector2Int kept = sprite.TrimmedSize();
    if (at.x < 0 || at.y < 0 || at.x >= kept.x || at.y >= kept.y) return {0, 0, 0, 0};
    SDL_Surface* pixels = sprite.texture->Pixels();
    // The texture may hold more than this sprite, so its position there has to be added.
    const int x = sprite.position.x + at.x, y = sprite.position.y + at.y;
    // The pitch counts bytes, not pixels, so the row is found with a byte pointer and only x is
    // counted in pixels of four bytes.
    const auto* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
    engine::Color32 c;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], pixels->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

std::vector<std::string> Names(const std::vector<LoadedArt>& art) {
    std::vector<std::string> names;
    for (const LoadedArt& piece : art)
        names.push_back(piece.entry.name);
    return names;
}

}  // namespace

// An assets folder with three catalogues: pictures and sequences of every kind in art/a, the
// parts of an assembly and its clips in art/b/deeper, and a catalogue that is no JSON in art/c.
class ArtCatalogueTest : public EngineFixture {
protected:
    ArtCatalogueTest() {
        // Each entry stands for one case: Square is a plain picture, Turning a template with
        // parameters and Steps a series of numbered files. Gone has no file, Blank has one that
        // draws nothing, and Unframed has neither of the two forms of a sequence. Tests address
        // the entries by their position here.
        folder.Write("art/a/catalogue.json", R"([
            {"name": "art/a/Square", "kind": "sprite", "size": [16, 16]},
            {"name": "art/a/Turning", "kind": "frames", "size": [16, 16]},
            {"name": "art/a/Steps", "kind": "frames", "size": [16, 16]},
            {"name": "art/a/Gone", "kind": "sprite", "size": [16, 16]},
            {"name": "art/a/Blank", "kind": "sprite", "size": [16, 16]},
            {"name": "art/a/Unframed", "kind": "frames", "size": [16, 16]}
        ])");
        folder.Write("art/a/Square.svg", ArtFolder::Square(16, "#ffffff"));
        // The placeholder is filled from the parameters in the frames file below, one colour for
        // each frame.
        folder.Write("art/a/Turning.svg", ArtFolder::Square(16, "{color}"));
        folder.Write("art/a/Turning.frames.json",
                     R"({"count": 3, "parameters": [{"color": "#ff0000"}, {"color": "#00ff00"},
                                             {"color": "#0000ff"}]})");
        // Steps gets no frames file, so its two frames can be found only through the numbered
        // names.
        for (int i = 0; i < 2; ++i)
            folder.Write("art/a/Steps_0" + std::to_string(i) + ".svg",
                         ArtFolder::Square(16, "#ffffff"));
        folder.Write("art/a/Blank.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
        folder.Write("art/b/deeper/catalogue.json", R"([
            {"name": "art/b/deeper/Box_base", "kind": "parts", "size": [16, 16]},
            {"name": "art/b/deeper/Box_lid", "kind": "parts", "size": [8, 8]},
            {"name": "art/b/deeper/Cracked_lid", "kind": "parts", "size": [8, 8]}
        ])");
        folder.Write("art/b/deeper/Box_base.svg", ArtFolder::Square(16, "#ffffff"));
        folder.Write("art/b/deeper/Box_lid.svg", ArtFolder::Square(8, "#ffffff"));
        folder.Write("art/b/deeper/Cracked_lid.svg", "not an svg");
        // The lid is named first and then once more after the base, which tests both the order of
        // the parts and that a part isn't added twice.
        folder.Write("art/b/deeper/Box_open.anim.json", R"({"name": "Box_open", "tracks": [
            {"path": "lid", "property": "PositionY", "keys": [{"time": 0, "value": 0.1}]},
            {"path": "base", "property": "ScaleX", "keys": [{"time": 0, "value": 1}]},
            {"path": "lid", "property": "ScaleX", "keys": [{"time": 0, "value": 1}]}]})");
        // The clip's own name differs from the file's name, and the empty path stands for the node
        // itself.
        folder.Write("art/b/deeper/Box.anim.json", R"({"name": "shake", "tracks": [
            {"path": "", "property": "RotationZ", "keys": [{"time": 0, "value": 5}]},
            {"path": "base", "property": "RotationZ", "keys": [{"time": 0, "value": 5}]}]})");
        // The catalogue has no entry for either of these parts, so both have to appear in the
        // error.
        folder.Write("art/b/deeper/Lonely_open.anim.json", R"({"tracks": [
            {"path": "lid", "property": "PositionY", "keys": []},
            {"path": "hinge", "property": "PositionY", "keys": []}]})");
        // Here the part does have an entry, but its picture can't be drawn.
        folder.Write("art/b/deeper/Cracked_open.anim.json", R"({"tracks": [
            {"path": "lid", "property": "PositionY", "keys": []}]})");
        // The text breaks off before its closing brackets, so this catalogue has to become a
        // problem and not a section.
        folder.Write("art/c/catalogue.json", R"([{"name": "art/c/X", "kind": "sprite")");
    }

    ArtFolder folder;
    // Built from the folder's path, so the folder has to be declared first. The 2 is the scale
    // that turns a size of 16 into 32 pixels.
    engine::AssetStore store{folder.Root(), 2};
    engine::LogCapture log;
};

TEST_F(ArtCatalogueTest, FindsEveryCatalogueInFolderOrderWithItsClips) {
    const ArtCatalogue catalogue(store);
    ASSERT_EQ(catalogue.Sections().size(), 2u);
    EXPECT_EQ(catalogue.Sections()[0].directory, "art/a");
    EXPECT_EQ(catalogue.Sections()[0].entries.size(), 6u);
    EXPECT_TRUE(catalogue.Sections()[0].clips.empty());
    EXPECT_EQ(catalogue.Sections()[1].directory, "art/b/deeper");
    // Clips are listed by path without the ".anim.json" ending and in sorted order, which isn't
    // the order in which the fixture writes them.
    EXPECT_EQ(catalogue.Sections()[1].clips,
              (std::vector<std::string>{"art/b/deeper/Box", "art/b/deeper/Box_open",
                                        "art/b/deeper/Cracked_open", "art/b/deeper/Lonely_open"}));
    ASSERT_EQ(catalogue.Problems().size(), 1u);
    EXPECT_TRUE(catalogue.Problems()[0].starts_with("art/c/catalogue.json: "))
        << catalogue.Problems()[0];
}

TEST_F(ArtCatalogueTest, LoadsEveryKindAtTheStoreScaleAndSaysWhyOthersDoNot) {
    const std::vector<LoadedArt> art = ArtCatalogue(store).LoadAll();
    // Entries that fail stay in the list with their error, so positions match the catalogues: six
    // from art/a, then three from art/b/deeper.
    ASSERT_EQ(Names(art), (std::vector<std::string>{"art/a/Square", "art/a/Turning", "art/a/Steps",
                                                    "art/a/Gone", "art/a/Blank", "art/a/Unframed",
                                                    "art/b/deeper/Box_base", "art/b/deeper/Box_lid",
                                                    "art/b/deeper/Cracked_lid"}));

    ASSERT_TRUE(art[0].Loaded()) << art[0].error;
    EXPECT_EQ(art[0].sprite->size, (engine::Vector2Int{32, 32}));

    ASSERT_TRUE(art[1].Loaded()) << art[1].error;
    ASSERT_EQ(art[1].frames.size(), 3u);
    // Three different colours show that each frame was drawn with its own parameters and in the
    // right order.
    EXPECT_EQ(Centre(*art[1].frames[0]), (engine::Color32{255, 0, 0}));
    EXPECT_EQ(Centre(*art[1].frames[1]), (engine::Color32{0, 255, 0}));
    EXPECT_EQ(Centre(*art[1].frames[2]), (engine::Color32{0, 0, 255}));
    EXPECT_EQ(art[1].frames[2]->size, (engine::Vector2Int{32, 32}));

    ASSERT_TRUE(art[2].Loaded()) << art[2].error;
    EXPECT_EQ(art[2].frames.size(), 2u);

    EXPECT_EQ(art[3].error, "art/a/Gone.svg is missing");
    EXPECT_EQ(art[4].error, "art/a/Blank.svg does not draw");
    // The message names both places where frames could have come from, the frames file and the
    // first numbered picture.
    EXPECT_EQ(art[5].error, "art/a/Unframed.frames.json and art/a/Unframed_00.svg are missing");
    EXPECT_EQ(art[5].frames.size(), 0u);

    ASSERT_TRUE(art[7].Loaded()) << art[7].error;
    EXPECT_EQ(art[7].sprite->size, (engine::Vector2Int{16, 16}));
    EXPECT_FALSE(art[8].Loaded());
}

TEST_F(ArtCatalogueTest, OneEntryLoadsAsInTheWhole) {
    const ArtCatalogue catalogue(store);
    const LoadedArt turning = catalogue.Load(catalogue.Sections()[0].entries[1]);
    ASSERT_EQ(turning.frames.size(), 3u);
    EXPECT_EQ(Centre(*turning.frames[1]), (engine::Color32{0, 255, 0}));
    EXPECT_EQ(catalogue.Load(catalogue.Sections()[0].entries[3]).error,
              "art/a/Gone.svg is missing");
}

TEST_F(ArtCatalogueTest, ClipsMoveThePartsOfTheirAssembly) {
    const ArtCatalogue catalogue(store);
    const std::vector<LoadedArt> art = catalogue.LoadAll();
    // The loaded art is passed in because parts take their sprites from it. The results follow the
    // sorted clips: Box, Box_open, Cracked_open, Lonely_open.
    const std::vector<PartsAnimation> animations = catalogue.LoadAnimations(art);
    ASSERT_EQ(animations.size(), 4u);

    // "<assembly>.anim.json" and "<assembly>_<animation>.anim.json" both move Box's parts,
    // back to front in the order the clip first names them; the node's own track has no part.
    const PartsAnimation& whole = animations[0];
    ASSERT_TRUE(whole.Loaded()) << whole.error;
    EXPECT_EQ(whole.clip.name, "shake");
    ASSERT_EQ(whole.parts.size(), 1u);
    EXPECT_EQ(whole.parts[0].path, "base");
    // The part shares the sprite already loaded for Box_base, at position 6 after the six entries
    // of art/a, and doesn't load its own.
    EXPECT_EQ(whole.parts[0].sprite, art[6].sprite);

    const PartsAnimation& open = animations[1];
    ASSERT_TRUE(open.Loaded()) << open.error;
    EXPECT_EQ(open.name, "art/b/deeper/Box_open");
    ASSERT_EQ(open.parts.size(), 2u);
    EXPECT_EQ(open.parts[0].path, "lid");
    EXPECT_EQ(open.parts[0].sprite, art[7].sprite);
    EXPECT_EQ(open.parts[1].path, "base");
    // All three tracks stay in the clip although two of them move the same part.
    EXPECT_EQ(open.clip.tracks.size(), 3u);

    // An animation takes over the error of the part that failed to load.
    EXPECT_EQ(animations[2].error, "art/b/deeper/Cracked_lid.svg does not draw");
    // The missing parts are gathered into one message, in the order of the tracks.
    EXPECT_EQ(animations[3].error,
              "no parts entry for art/b/deeper/Lonely_lid art/b/deeper/Lonely_hinge");
}
