// How much the routine scheduler costs per frame when many routines wait.
#include <benchmark/benchmark.h>

#include <memory>

#include "FigureReporter.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VirtualClock.h"

namespace {

// Times single frames of a runtime in which thousands of routines on one host each wait for the
// next frame. The routines share one counter, which the benchmark clears before timing and checks
// afterwards, so a run that missed resumptions is reported as an error rather than as a fast
// result.
class Host : public engine::Component {};

engine::Routine WaitForever(int64_t& resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++resumes;
    }
}

void ResumeWaitingRoutines(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::VirtualClock>());
    engine::SceneManager::Register(
        "Bench", [](engine::Scene& scene) { scene.AddRoot("host").AddComponent<Host>(); });
    engine::SceneManager::Load("Bench");
    runtime.Loop().RunFrames(2);
    Host* host = engine::SceneManager::FindObjectOfType<Host>();
    int64_t resumes = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        host->StartRoutine(WaitForever(resumes));
    runtime.Loop().RunFrame();

    // Drops what the untimed frame counted, so that only resumptions from timed frames remain.
    resumes = 0;
    for (auto _ : state)
        runtime.Loop().RunFrame();
    // With 10000 routines and 50 iterations the counter must stand at exactly 500000.
    if (resumes != count * static_cast<int64_t>(state.iterations())) {
        state.SkipWithError("not every routine resumed once per frame");
    }
}

BENCHMARK(ResumeWaitingRoutines)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    FigureReporter::Initialize(&argc, argv);
    FigureReporter reporter;
    reporter.Add("ResumeWaitingRoutines/10000", {"routines_10k_resume_ms", "ms", ""});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
