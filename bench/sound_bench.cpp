// How long making the game's sounds and music from their recipes takes as the game loads: the
// whole library on every core, and every recipe one after another on one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FigureReporter.h"
#include "client/sound/SoundLibrary.h"
#include "engine/audio/Synthesizer.h"

namespace {

void LoadSoundLibrary(benchmark::State& state) {
    engine::AssetStore store(engine::AssetStore::DefaultRoot(), 1);
    for (auto _ : state) {
        SoundLibrary library = SoundLibrary::Load(store);
        benchmark::DoNotOptimize(library);
    }
}

void RenderEveryRecipeOnOneCore(benchmark::State& state) {
    engine::AssetStore store(engine::AssetStore::DefaultRoot(), 1);
    std::vector<std::pair<std::string, engine::SoundRecipe>> recipes;
    for (const char* folder : {"sounds", "music"}) {
        for (const auto& entry : std::filesystem::directory_iterator(store.Root() / folder)) {
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            if (auto recipe = SoundLibrary::LoadRecipe(store, name))
                recipes.emplace_back(name, *recipe);
        }
    }
    double seconds = 0;
    for (auto _ : state) {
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

BENCHMARK(LoadSoundLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RenderEveryRecipeOnOneCore)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    reporter.Add("LoadSoundLibrary/real_time", {"sound_library_load_ms", "ms", ""});
    reporter.Add("RenderEveryRecipeOnOneCore", {"sound_render_one_core_ms", "ms", ""});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
