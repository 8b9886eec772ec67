// A turn's round trip on the local server whose bot answers at once, headless, on the real
// clock: from the confirmation that sends the turn request to the battle controller taking the
// next state, over the turns of battles the game plays by itself.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FreshDirectory.h"
#include "SmokeRun.h"
#include "app/host/GameHost.h"
#include "client/battle/view/MoveToken.h"
#include "engine/core/Subscription.h"
#include "engine/platform/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

}  // namespace

int main() {
    const std::size_t wanted = SmokeRun() ? 1 : 200;
    engine::Log::SetMinimumLevel(engine::Log::Level::Warning);
    const std::filesystem::path directory = FreshDirectory("turn-rtt");
    std::vector<double> rttMs;
    int battles = 0;
    try {
        GameHost::Options options;
        options.headless = true;
        // A smoke run hurries through the lobby and the battle's animations.
        options.virtualClock = SmokeRun();
        options.dataDirectory = directory;
        options.localGame.TutorialCompleted = true;
        options.localGame.Battles.BotThinkDelay = std::chrono::milliseconds(0);
        // The bot joins at once: the battles come one after the other.
        options.localGame.Battles.Estimate = std::chrono::milliseconds(0);
        options.localGame.Battles.BotJoinDelay = std::chrono::milliseconds(0);
        options.autoplay = 1'000'000;
        options.autoplayReport = [&](const std::string&) { ++battles; };
        GameHost host(options);

        std::optional<Clock::time_point> sent;
        engine::Subscription sentWatch =
            MoveToken::TurnSent().Subscribe([&] { sent = Clock::now(); });
        engine::Subscription arrivedWatch = MoveToken::StateArrived().Subscribe([&] {
            if (!sent) return;
            rttMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - *sent).count());
            sent.reset();
            // The run takes minutes: what it has so far, now and then.
            if (rttMs.size() % 50 == 0 && rttMs.size() < wanted) {
                std::printf("%zu turns: p50 %.1f ms, p99 %.1f ms\n", rttMs.size(),
                            Percentile(rttMs, 0.50), Percentile(rttMs, 0.99));
                std::fflush(stdout);
            }
        });
        const auto deadline = Clock::now() + std::chrono::minutes(SmokeRun() ? 1 : 40);
        while (rttMs.size() < wanted) {
            if (Clock::now() > deadline) throw std::runtime_error("too few turns were played");
            if (!host.RunFrame()) throw std::runtime_error("the game stopped");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::filesystem::remove_all(directory);
        return 1;
    }
    std::filesystem::remove_all(directory);
    std::printf("%zu turns over %d finished battles\n", rttMs.size(), battles);
    std::printf("figure turn_rtt_p99_ms %.1f ms\n", Percentile(rttMs, 0.99));
    std::printf("figure turn_rtt_p50_ms %.1f ms\n", Percentile(rttMs, 0.50));
    return 0;
}
