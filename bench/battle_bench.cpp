// A whole battle on screen, headless at 720 × 1280 on the virtual clock at ×1: the busiest of a
// range of the server's recorded bot battles (the most history items), shown through the replay
// viewer with every animation, from its first state to the end screen. battle_frame_cpu_p50_ms
// and _p99_ms are the main thread's processor time per frame for the frame loop's steps and the
// renderer's drawing, on its null output (SDL's pixel filling taken out), battle_drawcalls_max the
// most draw calls of any frame; battle_frame_with_fill_ms is the median frame of the same run drawn
// for real. It also says what ends each batch of the busiest frame: another texture (an art page,
// or a page of the text cache), another look of the same texture, another clip.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "FreshDirectory.h"
#include "app/host/GameHost.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "protocol/replay/Replay.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/rules/BotBattle.h"

namespace {

constexpr std::uint64_t SeedsTried = 40;
// A battle takes about a minute of game time; this leaves it room to the end screen's fade.
constexpr int MaxFrames = 60 * 60 * 5;
constexpr int FramesAfterTheEnd = 120;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Replay Busiest() {
    const server::DesignDatabase design = server::DesignDatabase::Embedded();
    const auto& tokens = design.Data().Tokens;
    Replay busiest;
    std::size_t most = 0;
    for (std::uint64_t seed = 0; seed < SeedsTried; ++seed) {
        server::BotBattle battle = server::BotBattle::Play(seed, tokens);
        std::size_t items = 0;
        for (const StateWithHistory& state : battle.States)
            items += state.TurnHistory.size();
        if (items <= most) continue;
        most = items;
        busiest.Header = battle.Header;
        busiest.States = std::move(battle.States);
    }
    return busiest;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// Why each batch of a frame ends where it does, counted by reason.
struct Breaks {
    size_t batches = 0, textures = 0;
    int texture = 0, text = 0, look = 0, clip = 0, layer = 0;

    // The text cache's pages are its atlas's, named "Text" and a number.
    static bool OfText(const engine::Texture* texture) {
        return texture && texture->Name().starts_with("Text ");
    }

    // While the textures still exist.
    static Breaks Of(const std::vector<engine::DrawList::Batch>& batches) {
        Breaks breaks;
        breaks.batches = batches.size();
        std::set<const engine::Texture*> textures;
        for (size_t i = 0; i < batches.size(); ++i) {
            textures.insert(batches[i].texture);
            if (i == 0) continue;
            const engine::DrawList::Batch &a = batches[i - 1], &b = batches[i];
            if (a.texture != b.texture)
                ++(OfText(a.texture) || OfText(b.texture) ? breaks.text : breaks.texture);
            else if (a.greyscale != b.greyscale || a.additive != b.additive)
                ++breaks.look;
            else
                ++breaks.clip;
            if (a.sortingLayer != b.sortingLayer) ++breaks.layer;
        }
        breaks.textures = textures.size();
        return breaks;
    }

    void Print() const {
        std::printf(
            "busiest frame: %zu batches from %zu textures; batch breaks: %d another art "
            "page, %d to or from a text page, %d another look, %d another clip; %d of "
            "them between sorting layers\n",
            batches, textures, texture, text, look, clip, layer);
    }
};

struct Run {
    std::vector<double> frameMs;
    int maxDrawCalls = 0;
    Breaks busiest;
};

// The battle from its first state to a while after the end; `fill` draws for real.
Run Play(const std::filesystem::path& directory, const std::filesystem::path& file, bool fill) {
    GameHost::Options options;
    options.headless = true;
    options.virtualClock = true;
    options.dataDirectory = directory;
    options.replay = file;
    options.nullOutput = !fill;
    GameHost host(options);
    engine::Renderer& renderer = host.GetRenderer();
    Run run;
    int after = 0;
    for (int frame = 0; frame < MaxFrames && after < FramesAfterTheEnd; ++frame) {
        const double start = ThreadSeconds();
        host.RunFrame();
        run.frameMs.push_back((ThreadSeconds() - start) * 1000);
        if (const int calls = fill ? 0 : renderer.DrawCallsLastFrame(); calls > run.maxDrawCalls) {
            run.maxDrawCalls = calls;
            std::vector<engine::DrawList::Batch> batches;
            renderer.ForEachListLastFrame([&](engine::DrawList& list, bool batching) {
                const auto more = list.Batches(batching);
                batches.insert(batches.end(), more.begin(), more.end());
            });
            run.busiest = Breaks::Of(batches);
        }
        if (host.ReplayDone()) ++after;
    }
    if (after < FramesAfterTheEnd) throw std::runtime_error("the battle did not reach its end");
    return run;
}

}  // namespace

int main() {
    try {
        const std::filesystem::path directory = FreshDirectory("battle");
        const Replay replay = Busiest();
        const std::filesystem::path file = directory / "battle.jsonl";
        if (!replay.Save(file)) throw std::runtime_error("cannot write the battle");

        const Run cpu = Play(directory, file, false);
        const Run filled = Play(directory, file, true);
        std::filesystem::remove_all(directory);
        std::printf("battle %s: %zu states, %zu frames\n", replay.Header.GameId.c_str(),
                    replay.States.size(), cpu.frameMs.size());
        cpu.busiest.Print();
        std::printf("figure battle_frame_cpu_p50_ms %.3f ms\n", Percentile(cpu.frameMs, 0.5));
        std::printf("figure battle_frame_cpu_p99_ms %.3f ms\n", Percentile(cpu.frameMs, 0.99));
        std::printf("figure battle_drawcalls_max %d count\n", cpu.maxDrawCalls);
        std::printf("figure battle_frame_with_fill_ms %.3f ms\n", Percentile(filled.frameMs, 0.5));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_battle: %s\n", error.what());
        return 1;
    }
    return 0;
}
