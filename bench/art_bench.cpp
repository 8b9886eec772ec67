// What loading the whole game's art costs at start-up on a 720 × 1280 screen: reading every
// catalogue, rasterizing every picture, frame and part, and packing them into the atlas.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FigureReporter.h"
#include "client/assets/ArtCatalogue.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Runtime.h"
#include "engine/core/VirtualClock.h"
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
    state.counters["pages"] = static_cast<double>(store->Atlas().PageCount());
}

BENCHMARK(LoadAllArt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    reporter.Add("LoadAllArt/real_time", {"art_load_ms", "ms", ""});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
