// The game's entry point: reads the command line and runs the game in a window, or headless.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/host/GameHost.h"
#include "client/scenes/GalleryScene.h"
#include "engine/platform/Paths.h"

// Most options write straight into the host's Options; those whose presence matters go through
// locals and are copied after parsing. The exit code is 0 on success and 1 when an exception is
// caught, the screenshot fails or the autoplay does not finish; the parser returns its own codes.
int main(int argc, char** argv) {
    // Enough for the scene to load and lay itself out before the picture is taken.
    constexpr int SettleFrames = 10;

    CLI::App app{"Vestrik"};
    GameHost::Options options;
    std::string screenshot;
    int frames = 0;
    app.add_flag("--headless", options.headless, "Draw offscreen, silently: no display needed");
    app.add_option("--screenshot", screenshot, "Write a PNG of a frame to FILE and exit")
        ->type_name("FILE");
    // The pointer is kept because later code asks whether the option was given, not what its value
    // is.
    auto* framesOption = app.add_option("--frames", frames,
                                        "Run N frames and exit (default with --screenshot: " +
                                            std::to_string(SettleFrames) + ")")
                             ->type_name("N")
                             ->check(CLI::PositiveNumber);
    app.add_option("--width", options.size.x, "Width in pixels")
        ->capture_default_str()
        ->check(CLI::Range(1, 8192));
    app.add_option("--height", options.size.y, "Height in pixels")
        ->capture_default_str()
        ->check(CLI::Range(1, 8192));
    app.add_flag("--virtual-clock", options.virtualClock,
                 "Advance a fixed step per frame, without sleeping");
    app.add_option("--data", options.dataDirectory,
                   "The settings and credentials directory, created when missing (default: "
                   "the user's config directory)")
        ->type_name("DIR");
    int galleryPage = 1;
    app.add_flag("--gallery", options.gallery, "Show every picture and frame strip of the game");
    // CLI11 looks up an option given by name at once, so --gallery has to be added before this
    // line. The same order matters for the other needs and excludes that use names.
    auto* pageOption = app.add_option("--gallery-page", galleryPage, "With --gallery: page N")
                           ->type_name("N")
                           ->check(CLI::PositiveNumber)
                           ->needs("--gallery");
    app.add_flag("--sounds", options.sounds,
                 "Play every sound of the game one after the other, each named on screen")
        ->excludes("--gallery");
    app.add_option("--server", options.serverUrl,
                   "Play on the game server at URL for this run, not on the local one")
        ->type_name("URL");
    app.add_option("--language", options.language, "Choose and keep the game's language")
        ->check(CLI::IsMember({"English", "Russian", "Thai"}));
    app.add_flag("--tutorial-completed", options.localGame.TutorialCompleted,
                 "On the local server, new players start with the tutorial done")
        ->excludes("--server");
    int replayState = 0;
    auto* replayOption =
        app.add_option("--replay", options.replay,
                       "Show a recorded battle (replays/<game id>.jsonl under the data directory); "
                       "keys: space pauses, right and left step, 1-4 play x1, x2, x4, x8")
            ->type_name("FILE")
            ->check(CLI::ExistingFile)
            ->excludes("--gallery");
    auto* replayStateOption =
        app.add_option("--replay-turn", replayState,
                       "With --replay: stop after recorded state N (counting from 1); with "
                       "--screenshot, the picture is of the board after it")
            ->type_name("N")
            ->check(CLI::PositiveNumber)
            ->needs(replayOption);
    int autoplay = 0;
    auto* autoplayOption =
        app.add_option("--autoplay", autoplay,
                       "Play N battles by itself from the lobby, one line each, and exit (0 when "
                       "all were played)")
            ->type_name("N")
            ->check(CLI::PositiveNumber)
            ->excludes(replayOption)
            ->excludes("--gallery");
    app.add_option("--autoplay-seed", options.autoplaySeed,
                   "With --autoplay: the seed of the first battle's choices")
        ->type_name("S")
        ->capture_default_str()
        ->needs(autoplayOption);
    // The macro returns from main on --help or a bad argument, so the host is built only from
    // options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    // Copied only when given: left unset, the replay plays to its end, while the local's 0 would
    // be taken as a state to stop after.
    if (*replayStateOption) options.replayState = replayState;
    if (*autoplayOption) {
        options.autoplay = autoplay;
        options.autoplayReport = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            // Flushed line by line, so that a reader on a pipe sees each battle's line when it is
            // reported and not at exit.
            std::fflush(stdout);
        };
    }

    std::optional<int> run;
    // An explicit --frames wins, --screenshot alone gives 10 frames, and with neither the game
    // runs until the player quits.
    if (*framesOption)
        run = frames;
    else if (!screenshot.empty())
        run = SettleFrames;

    try {
        if (options.dataDirectory.empty()) options.dataDirectory = engine::Paths::ConfigDirectory();
        // Built inside the try, so a failed start, such as a replay that cannot be shown, is
        // printed and ends with 1. The host is also torn down before main returns.
        GameHost host(options);
        if (*pageOption) {
            host.Run(SettleFrames);  // the gallery lays out its pages as it loads
            const std::vector<float> pages = GalleryScene::PageOffsets();
            // The number of pages is known only after the frames above have run. Pages count from
            // 1 and the parser refuses 0, so page 3 of 5 reads index 2, and page 6 of 5 throws.
            if (galleryPage > static_cast<int>(pages.size())) {
                throw std::out_of_range("the gallery has " + std::to_string(pages.size()) +
                                        " pages");
            }
            GalleryScene::ScrollTo(pages[galleryPage - 1]);
        }
        if (*autoplayOption) {
            // Here run is a budget that counts down: with --frames 600 the loop stops after 600
            // frames even if battles remain. Without one it goes on until the autoplay is done or
            // the player quits.
            while (!host.AutoPlayDone() && (!run || *run > 0)) {
                if (!host.RunFrame()) break;
                if (run) --*run;
            }
            // Closing the window or using up the frames too early counts as a failure.
            if (!host.AutoPlayDone()) return 1;
        } else if (*replayStateOption && !screenshot.empty() && !*framesOption) {
            // Until the state asked for has played out, within what a battle can take.
            constexpr int MaxReplayFrames = 60 * GameHost::FramesPerSecond * 10;
            // The limit is 60 * 60 * 10 = 36000 frames, ten minutes at full rate. Reaching it is
            // no error: the picture is then taken of whatever is on screen.
            for (int frame = 0; frame < MaxReplayFrames && !host.ReplayDone(); ++frame) {
                if (!host.RunFrame()) break;
            }
            // A few more frames after the state has played out. If the player has quit, Run
            // returns at once.
            host.Run(SettleFrames);
        } else {
            host.Run(run);
        }
        // Taken while the host, and with it the renderer, still exists.
        if (!screenshot.empty() && !host.GetRenderer().Screenshot(screenshot)) return 1;
    } catch (const std::exception& error) {
        // Errors go to stderr and stay apart from the autoplay's lines on stdout.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
