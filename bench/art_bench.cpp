// What loading the whole game's art costs at start-up on a 720 × 1280 screen: reading every
// catalogue, rasterizing every picture, frame and part, and packing them into the atlas.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "FigureReporter.h"
#include "client/assets/ArtCatalogue.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/VirtualClock.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace {

constexpr float ScreenHeight = 1280;

void LoadAllArt(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::VirtualClock>());
    std::unique_ptr<engine::AssetStore> store;
    std::vector<LoadedArt> art;
    size_t failed = 0;
    for (auto _ : state) {
        // The last round's pictures go outside the timing: freeing them is no part of loading.
        state.PauseTiming();
        art.clear();
        store.reset();
        state.ResumeTiming();
        store = std::make_unique<engine::AssetStore>(
            engine::AssetStore::DefaultRoot(),
            ScreenHeight / engine::AssetStore::ReferenceScreenHeight);
        art = ArtCatalogue(*store).LoadAll();
    }
    for (const LoadedArt& piece : art)
        failed += piece.Loaded() ? 0 : 1;
    if (art.empty()) state.SkipWithError("no art found");
    state.counters["pieces"] = static_cast<double>(art.size());
    state.counters["failed"] = static_cast<double>(failed);
    // A page's memory is taken by the rows that pictures were copied into.
    const engine::TextureAtlas& atlas = store->Atlas();
    std::map<const engine::Texture*, int> rows;
    for (const LoadedArt& piece : art) {
        std::vector<engine::AssetStore::SpritePointer> sprites = piece.frames;
        sprites.push_back(piece.sprite);
        for (const auto& sprite : sprites) {
            if (sprite && sprite->texture) {
                int& used = rows[sprite->texture.get()];
                used = std::max(used, sprite->position.y + sprite->TrimmedSize().y);
            }
        }
    }
    double pageBytes = 0, usedBytes = 0;
    for (size_t index = 0; index < atlas.PageCount(); ++index) {
        const engine::Texture& page = *atlas.Page(index);
        pageBytes += 4.0 * page.Width() * page.Height();
        usedBytes += 4.0 * page.Width() * rows[&page];
    }
    state.counters["pages"] = static_cast<double>(atlas.PageCount());
    state.counters["atlas_MB"] = pageBytes / 1e6;
    state.counters["used_MB"] = usedBytes / 1e6;
}

BENCHMARK(LoadAllArt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    FigureReporter::Initialize(&argc, argv);
    FigureReporter reporter;
    reporter.Add("LoadAllArt/real_time", {"art_load_ms", "ms", ""});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
