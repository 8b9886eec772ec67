// From a cold start to the lobby on the local server, for a returning player on a fresh data
// directory, headless: the time until the lobby takes input (fades excluded), the process's
// peak memory, and the processor time the idle lobby takes on the real clock.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/GameHost.h"
#include "client/scenes/LoadingScene.h"
#include "engine/core/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path FreshDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vestrik-startup-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data directory");
    return pattern;
}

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

void RunUntil(GameHost& host, const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (Clock::now() > deadline) throw std::runtime_error("the lobby did not come up");
        host.RunFrame();
    }
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Figure(const char* name, double value, const char* unit) {
    std::printf("figure %s %.1f %s\n", name, value, unit);
}

}  // namespace

int main() {
    try {
        const std::filesystem::path cold = FreshDirectory();
        double coldStartMs = 0;
        {
            const auto start = Clock::now();
            GameHost host(Options(cold, true));
            RunUntil(host, LobbyInteractive);
            coldStartMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }

        // A data directory of its own: the account of the first run is not signed in again.
        const std::filesystem::path idle = FreshDirectory();
        double idlePercent = 0;
        {
            GameHost host(Options(idle, false));
            RunUntil(host, [] {
                return LobbyInteractive() && !engine::SceneManager::GetSceneByName("Loading");
            });
            const auto wallStart = Clock::now();
            const double cpuStart = ProcessSeconds();
            RunUntil(host, [&] { return Clock::now() - wallStart >= std::chrono::seconds(3); });
            const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
            idlePercent = (ProcessSeconds() - cpuStart) / wall * 100;
        }
        std::filesystem::remove_all(cold);
        std::filesystem::remove_all(idle);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Figure("cold_start_ms", coldStartMs, "ms");
        Figure("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024, "MB");
        Figure("idle_cpu_pct", idlePercent, "%");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
