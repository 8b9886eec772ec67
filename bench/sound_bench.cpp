// How long making the game's sounds and music from their recipes takes: the short sounds on every
// core as the game loads, every music at once on the asset workers as scenes ask for them, and
// every recipe one after another on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FigureReporter.h"
#include "client/assets/ResourceNames.h"
#include "client/sound/SoundLibrary.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Runtime.h"
#include "engine/core/VirtualClock.h"

namespace {

// Times three ways of turning recipes into sound: loading the whole library, requesting all music
// together, and rendering recipe after recipe on the calling thread. Stores, name lists and
// recipes prepared before a timing loop stay out of its figure, and DoNotOptimize keeps the
// results from being discarded as unused. The main function ties each benchmark's full name to the
// figure it reports.
void LoadSoundLibrary(benchmark::State& state) {
    engine::AssetStore store(engine::AssetStore::DefaultRoot(), 1);
    for (auto _ : state) {
        SoundLibrary library = SoundLibrary::Load(store);
        benchmark::DoNotOptimize(library);
    }
}

void RenderEveryMusic(benchmark::State& state) {
    // Music requests count frames.
    engine::Runtime runtime(std::make_unique<engine::VirtualClock>(0.1));
    engine::AssetStore store(engine::AssetStore::DefaultRoot(), 1);
    std::vector<std::string> names{std::string(ResourceNames::WaitingMusic)};
    for (Camp camp : ResourceNames::MusicCamps)
        names.push_back(ResourceNames::CampMusic(camp));
    for (auto _ : state) {
        std::vector<engine::AssetRequest<SoundLibrary::ClipPointer>> requests;
        // All requests go out before the first Wait, so the renders can overlap; waiting inside
        // this loop would time them one by one.
        for (const std::string& name : names)
            requests.push_back(SoundLibrary::RenderMusic(name, store));
        for (auto& request : requests)
            benchmark::DoNotOptimize(request.Wait());
    }
}

void RenderEveryRecipeOnOneCore(benchmark::State& state) {
    engine::AssetStore store(engine::AssetStore::DefaultRoot(), 1);
    std::vector<std::pair<std::string, engine::SoundRecipe>> recipes;
    for (const char* folder : {"sounds", "music"}) {
        for (const auto& entry : std::filesystem::directory_iterator(store.Root() / folder)) {
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            // A file that yields no recipe is skipped, and the label's count leaves it out too.
            if (auto recipe = SoundLibrary::LoadRecipe(store, name))
                recipes.emplace_back(name, *recipe);
        }
    }
    double seconds = 0;
    for (auto _ : state) {
        // Starts again each iteration, so the label gives the length of one pass: two passes over
        // 90 s of sound still read 90.
        seconds = 0;
        for (const auto& [name, recipe] : recipes) {
            auto clip = engine::Synthesizer::Render(recipe, name);
            seconds += clip->Length();
            benchmark::DoNotOptimize(clip);
        }
    }
    state.SetLabel(std::to_string(recipes.size()) + " recipes, " +
                   std::to_string(static_cast<int>(seconds)) + " s of sound");
}

// Work on other threads is missing from the calling thread's processor time, so wall time is
// measured here.
BENCHMARK(LoadSoundLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RenderEveryMusic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RenderEveryRecipeOnOneCore)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    FigureReporter::Initialize(&argc, argv);
    FigureReporter reporter;
    // UseRealTime appends /real_time to a benchmark's name, so the first two keys carry it and the
    // third does not.
    reporter.Add("LoadSoundLibrary/real_time", {"sound_library_load_ms", "ms", ""});
    reporter.Add("RenderEveryMusic/real_time", {"music_render_ms", "ms", ""});
    reporter.Add("RenderEveryRecipeOnOneCore", {"sound_render_one_core_ms", "ms", ""});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
