// From a cold start to the lobby on the local server, for a player past the tutorial on a fresh
// data directory whose art cache an earlier run of the game filled, headless: the time until
// the lobby takes input (the loading screen's fades excluded); then the same player's next
// start, on the real clock, and the processor time its idle lobby takes; and the process's peak
// memory over both. The earlier run is a process of its own, so that the measured start is the
// first of its process.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "FreshDirectory.h"
#include "SmokeRun.h"
#include "app/host/GameHost.h"
#include "client/scenes/LoadingScene.h"
#include "engine/core/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

GameHost::Options Options(const std::filesystem::path& directory, bool virtualClock) {
    GameHost::Options options;
    options.headless = true;
    options.virtualClock = virtualClock;
    options.dataDirectory = directory;
    options.localGame.TutorialCompleted = true;
    return options;
}

// The lobby is loaded and the last user of the loading screen has let it go.
bool LobbyInteractive() {
    return engine::SceneManager::GetSceneByName("Lobby") &&
           !engine::SceneManager::GetSceneByName("Main") && LoadingScene::Showing() == 0;
}

// Runs frames until done holds. Returns the real time spent drawing frames while the loading
// screen faded, which the cold start leaves out: the fades take the time they are given.
double RunUntil(GameHost& host, const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    double fadeSeconds = 0;
    while (!done()) {
        if (Clock::now() > deadline) throw std::runtime_error("the lobby did not come up");
        const bool fading = LoadingScene::Fading();
        const double drawn = host.GetRenderer().DrawSeconds();
        host.RunFrame();
        if (fading || LoadingScene::Fading())
            fadeSeconds += host.GetRenderer().DrawSeconds() - drawn;
    }
    return fadeSeconds;
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Figure(const char* name, double value, const char* unit) {
    std::printf("figure %s %.1f %s\n", name, value, unit);
}

// Runs the game on the data directory until its lobby has loaded every picture, which fills
// the directory's art cache.
void FillArtCache(const std::filesystem::path& directory) {
    GameHost host(Options(directory, true));
    RunUntil(host,
             [] { return LobbyInteractive() && !engine::SceneManager::GetSceneByName("Loading"); });
    // The lobby's last pictures come from the asset workers in real time.
    const auto settled = Clock::now() + std::chrono::milliseconds(500);
    RunUntil(host, [&] { return Clock::now() >= settled; });
}

constexpr const char* FillArtCacheFlag = "--fill-art-cache";

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string(argv[1]) == FillArtCacheFlag) {
            FillArtCache(argv[2]);
            return 0;
        }
        const std::filesystem::path filled = FreshDirectory("startup");
        const std::string command =
            "'" + std::string(argv[0]) + "' " + FillArtCacheFlag + " '" + filled.string() + "'";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("cannot fill the art cache");
        const std::filesystem::path directory = FreshDirectory("startup");
        const std::filesystem::path cache = std::filesystem::path(GameHost::ArtCacheFolder);
        std::filesystem::create_directories((directory / cache).parent_path());
        std::filesystem::copy(filled / cache, directory / cache,
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(filled);
        double coldStartMs = 0;
        double fadesMs = 0;
        {
            const auto start = Clock::now();
            GameHost host(Options(directory, true));
            fadesMs = RunUntil(host, LobbyInteractive) * 1000;
            coldStartMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        // The same player starts the game again, on the real clock.
        double idlePercent = 0;
        {
            GameHost host(Options(directory, false));
            RunUntil(host, [] {
                return LobbyInteractive() && !engine::SceneManager::GetSceneByName("Loading");
            });
            const auto wallStart = Clock::now();
            const double cpuStart = ProcessSeconds();
            const auto idleTime =
                SmokeRun() ? std::chrono::milliseconds(200) : std::chrono::seconds(3);
            RunUntil(host, [&] { return Clock::now() - wallStart >= idleTime; });
            const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
            idlePercent = (ProcessSeconds() - cpuStart) / wall * 100;
        }
        std::filesystem::remove_all(directory);
        // Over both starts: the lobby loads the rest of its pictures after it takes input.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024;

        std::printf("cold start %.1f ms, of which drawing the fades %.1f ms\n", coldStartMs,
                    fadesMs);
        Figure("cold_start_ms", coldStartMs - fadesMs, "ms");
        Figure("peak_rss_mb", peakMb, "MB");
        Figure("idle_cpu_pct", idlePercent, "%");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
