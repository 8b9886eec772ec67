// Every asset the game ships loads: each catalogue's pictures and animations, the art that the
// design database and the game itself name, and the recipe of every sound and music.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/assets/ArtCatalogue.h"
#include "client/assets/ArtFiles.h"
#include "client/assets/ResourceNames.h"
#include "client/sound/SoundLibrary.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AssetWorkers.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/platform/LogCapture.h"
#include "protocol/data/Ldb.h"
#include "protocol/json/Json.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

// Puts a line break before each entry, so the result can follow a message directly; an empty list
// gives an empty string.
std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

// A file that cannot be opened reads as empty text. The status is checked with EXPECT because a
// fatal ASSERT may only stand in a function returning void, so after a failure the caller goes on
// with whatever was filled in.
Ldb ReadLdb() {
    std::ifstream file(VESTRIK_LDB_JSON);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Ldb ldb;
    const JsonStatus status = Json<Ldb>::Read(text, ldb);
    EXPECT_TRUE(status.Ok()) << VESTRIK_LDB_JSON << ": " << status.Error();
    return ldb;
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string rather than an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The premultiplied channels of a 32-bit pixel with alpha on top, red first.
std::array<int, 4> Premultiplied(uint32_t pixel, bool redLow) {
    // Alpha sits in the top byte in both layouts; only red and blue change places, between the
    // lowest byte and the third.
    const int a = static_cast<int>(pixel >> 24);
    const int red = static_cast<int>(redLow ? pixel & 0xFF : pixel >> 16 & 0xFF);
    const int blue = static_cast<int>(redLow ? pixel >> 16 & 0xFF : pixel & 0xFF);
    const int green = static_cast<int>(pixel >> 8 & 0xFF);
    // Integer division rounds down: a channel of 200 at alpha 128 gives 25600 / 255 = 100. At
    // alpha 0 every channel becomes 0, so the colour kept in a clear pixel makes no difference.
    return {red * a / 255, green * a / 255, blue * a / 255, a};
}

// The most two drawings of a picture are apart at any pixel, the part counting as clear
// outside itself.
int Apart(const SDL_Surface* whole, const engine::SvgRasterizer::Part& part) {
    // The caller must have checked that the part has pixels, since they are used here without a
    // test for null.
    const SDL_Surface* drawn = part.pixels.get();
    // Only the part is asked for its channel order; the whole drawing is read with red in the
    // third byte.
    const bool redLow = drawn->format->format == SDL_PIXELFORMAT_ABGR8888;
    int far = 0;
    for (int y = 0; y < whole->h; ++y) {
        // The pitch is the length of a row in bytes and may include padding, so the step is made
        // on a byte pointer before the cast to pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(whole->pixels) + y * whole->pitch);
        // The offset is the part's place on the whole canvas: with an offset of 10, row 12 of the
        // whole is row 2 of the part, while row 5 becomes -5 and gets no row at all.
        const int py = y - part.offset.y;
        const auto* partRow =
            py >= 0 && py < drawn->h
                ? reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(drawn->pixels) +
                                                    py * drawn->pitch)
                : nullptr;
        for (int x = 0; x < whole->w; ++x) {
            const int px = x - part.offset.x;
            const uint32_t other = partRow && px >= 0 && px < drawn->w ? partRow[px] : 0;
            const auto a = Premultiplied(row[x], false), b = Premultiplied(other, redLow);
            for (int c = 0; c < 4; ++c)
                far = std::max(far, std::abs(a[c] - b[c]));
        }
    }
    return far;
}

}  // namespace

// The game's own assets folder at the scale of a 720 × 1280 screen.
class GameAssetsTest : public EngineFixture {
protected:
    engine::AssetStore store{engine::AssetStore::DefaultRoot(), 1};
    engine::LogCapture log;
};

TEST_F(GameAssetsTest, EveryPictureLoadsAndEveryNamedOneIsCatalogued) {
    const ArtCatalogue catalogue(store);
    EXPECT_TRUE(catalogue.Problems().empty()) << Listed(catalogue.Problems());
    // Without any section the checks below would pass over empty lists, so the test stops here.
    ASSERT_FALSE(catalogue.Sections().empty()) << "no catalogue below " << store.Root();

    const std::vector<LoadedArt> art = catalogue.LoadAll();
    std::vector<std::string> failed;
    // Failures are gathered instead of ending the test at the first, so one run names every
    // picture that needs attention.
    for (const LoadedArt& piece : art) {
        if (!piece.Loaded()) failed.push_back(piece.entry.name + ": " + piece.error);
    }
    EXPECT_TRUE(failed.empty()) << failed.size() << " of " << art.size()
                                << " catalogued pictures do not load:" << Listed(failed);

    std::vector<std::string> broken;
    // Animations are put together from the pictures already loaded above, so a picture that failed
    // can show up here as well.
    for (const PartsAnimation& animation : catalogue.LoadAnimations(art)) {
        if (!animation.Loaded()) broken.push_back(animation.name + ": " + animation.error);
    }
    EXPECT_TRUE(broken.empty()) << "animations that cannot be put together:" << Listed(broken);

    // Names from the design database and names fixed in the code go through the same lookup. A
    // name found in both lists is looked up twice and, if missing, listed twice.
    std::vector<std::string> named = ResourceNames::ArtOf(ReadLdb());
    const std::vector<std::string> fixed = ResourceNames::FixedArt();
    named.insert(named.end(), fixed.begin(), fixed.end());
    std::vector<std::string> missing;
    for (const std::string& name : named) {
        const auto found = std::find_if(art.begin(), art.end(),
                                        [&](const LoadedArt& a) { return a.entry.name == name; });
        if (found == art.end()) {
            missing.push_back(name + ": in no catalogue");
        } else if (!found->Loaded()) {
            missing.push_back(name + ": " + found->error);
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " of the " << named.size()
                                 << " pictures the game names are missing:" << Listed(missing);
}

TEST_F(GameAssetsTest, EverySoundKeyAndCampHasItsRecipes) {
    std::vector<std::string> names;
    for (SoundKey key : ResourceNames::SoundKeys) {
        // The first variant is required whether or not its file exists. Further ones are counted
        // up from 2 to the first gap: with files for 2 and 4, only 2 is added.
        names.push_back(ResourceNames::SoundVariant(key, 1));
        for (int variant = 2; std::filesystem::exists(
                 store.Root() / (ResourceNames::SoundVariant(key, variant) + ".json"));
             ++variant)
            names.push_back(ResourceNames::SoundVariant(key, variant));
    }
    for (Camp camp : ResourceNames::MusicCamps)
        names.push_back(ResourceNames::CampMusic(camp));
    names.emplace_back(ResourceNames::WaitingMusic);

    std::vector<std::string> failed;
    for (const std::string& name : names) {
        if (!SoundLibrary::LoadRecipe(store, name)) failed.push_back(name);
    }
    EXPECT_TRUE(failed.empty()) << "recipes missing or broken:" << Listed(failed);
}

TEST_F(GameAssetsTest, EveryFrameDrawnOnlyWhereItShowsLooksAsItsWholeDrawing) {
    // Frames are drawn only where a rough drawing finds them: nothing of the art may be lost.
    const ArtCatalogue catalogue(store);
    std::vector<std::string> wrong;
    for (const ArtCatalogue::Section& section : catalogue.Sections()) {
        for (const CatalogueEntry& entry : section.entries) {
            const auto sidecar = store.Root() / (entry.name + ".frames.json");
            // Only frame strips with a sidecar file are compared, because the sidecar holds the
            // frame count and the parameters for each frame.
            if (entry.kind != CatalogueEntry::Frames || !std::filesystem::exists(sidecar)) continue;
            engine::FrameSequence sequence;
            ASSERT_TRUE(ArtFiles::ReadFrameSequence(ReadText(sidecar), sequence).Ok());
            const std::string text = ReadText(store.Root() / (entry.name + ".svg"));
            // Both lists get one slot per frame before the work starts, so each task writes to its
            // own elements and needs no lock.
            std::vector<int> far(static_cast<size_t>(sequence.count));
            std::vector<std::string> errors(far.size());
            // The results are read right after this call and the lambda refers to locals, so it
            // must not return before every frame is done.
            engine::AssetWorkers::Shared().ParallelFor(far.size(), [&](size_t frame) {
                // Both drawings come from the same filled text at the same scale, which leaves the
                // way of drawing as the only difference.
                const std::string filled = engine::SvgRasterizer::Fill(
                    text, sequence.FrameParameters(static_cast<int>(frame)));
                const auto whole =
                    engine::SvgRasterizer::Rasterize(filled, store.Scale(), errors[frame]);
                const auto part = engine::SvgRasterizer::RasterizePart(
                    filled, store.Scale(), engine::SvgRasterizer::Extent::Shown, errors[frame]);
                // A drawing that failed counts as 255, the largest difference a channel can have,
                // so it lands in the list below together with its error.
                far[frame] = whole && part.pixels ? Apart(whole.get(), part) : 255;
            });
            // Edges followed from the part's top rather than the canvas's may round apart.
            for (size_t frame = 0; frame < far.size(); ++frame) {
                // A difference of 16 out of 255 still passes; 17 is reported.
                if (far[frame] > 16)
                    wrong.push_back(entry.name + "#" + std::to_string(frame) + " " + errors[frame]);
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << "frames that lose art drawn where they show:" << Listed(wrong);
}
