// Every asset the game ships loads: each catalogue's pictures and animations, the art that the
// design database and the game itself name, and the recipe of every sound and music.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/assets/ArtCatalogue.h"
#include "client/assets/ResourceNames.h"
#include "client/data/Ldb.h"
#include "client/net/json/Json.h"
#include "client/sound/SoundLibrary.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/LogCapture.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

Ldb ReadLdb() {
    std::ifstream file(VESTRIK_LDB_JSON);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Ldb ldb;
    const JsonStatus status = Json<Ldb>::Read(text, ldb);
    EXPECT_TRUE(status.Ok()) << VESTRIK_LDB_JSON << ": " << status.Error();
    return ldb;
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
    ASSERT_FALSE(catalogue.Sections().empty()) << "no catalogue below " << store.Root();

    const std::vector<LoadedArt> art = catalogue.LoadAll();
    std::vector<std::string> failed;
    for (const LoadedArt& piece : art) {
        if (!piece.Loaded()) failed.push_back(piece.entry.name + ": " + piece.error);
    }
    EXPECT_TRUE(failed.empty()) << failed.size() << " of " << art.size()
                                << " catalogued pictures do not load:" << Listed(failed);

    std::vector<std::string> broken;
    for (const PartsAnimation& animation : catalogue.LoadAnimations(art)) {
        if (!animation.Loaded()) broken.push_back(animation.name + ": " + animation.error);
    }
    EXPECT_TRUE(broken.empty()) << "animations that cannot be put together:" << Listed(broken);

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
