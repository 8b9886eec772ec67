// What loading the whole game's art costs at start-up on a 720 × 1280 screen: reading every
// catalogue, rasterizing every picture, frame and part, packing them into the atlas and keeping
// the pages in an empty art cache (art_load_ms); and the same with the cache filled by an
// earlier load, which reads the pages instead of drawing (art_load_cached_ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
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

// A folder of its own in the temporary directory, gone with the object.
class CacheFolder {
public:
    CacheFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("vestrik-art-bench-" + std::to_string(getpid()))) {
        Empty();
    }
    ~CacheFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }
    void Empty() const {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }

private:
    std::filesystem::path _path;
};

// The arg is 1 with the cache filled before, 0 with it empty.
void LoadAllArt(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::VirtualClock>());
    const bool cached = state.range(0) != 0;
    const CacheFolder cache;
    std::unique_ptr<engine::AssetStore> store;
    std::vector<LoadedArt> art;
    const auto load = [&] {
        store = std::make_unique<engine::AssetStore>(
            engine::AssetStore::DefaultRoot(),
            ScreenHeight / engine::AssetStore::ReferenceScreenHeight);
        store->SetCacheFolder(cache.Path());
        art = ArtCatalogue(*store).LoadAll();
    };
    if (cached) load();
    size_t failed = 0;
    for (auto _ : state) {
        // The last round's pictures go outside the timing: freeing them is no part of loading.
        state.PauseTiming();
        art.clear();
        store.reset();
        if (!cached) cache.Empty();
        state.ResumeTiming();
        load();
    }
    for (const LoadedArt& piece : art)
        failed += piece.Loaded() ? 0 : 1;
    if (failed > 0) state.SkipWithError("some art did not load");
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
        const auto page = atlas.Page(index);
        if (!page) continue;
        pageBytes += 4.0 * page->Width() * page->Height();
        usedBytes += 4.0 * page->Width() * rows[page.get()];
    }
    state.counters["pages"] = static_cast<double>(atlas.PageCount());
    state.counters["atlas_MB"] = pageBytes / 1e6;
    state.counters["used_MB"] = usedBytes / 1e6;
}

BENCHMARK(LoadAllArt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    FigureReporter::Initialize(&argc, argv);
    FigureReporter reporter;
    reporter.Add("LoadAllArt/0/real_time", {"art_load_ms", "ms", ""});
    reporter.Add("LoadAllArt/1/real_time", {"art_load_cached_ms", "ms", ""});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
