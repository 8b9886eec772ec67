#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/context/ClientContext.h"
#include "client/scenes/AppFlow.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "server/game/GameSettings.h"

union SDL_Event;
class AutoPlay;

namespace server {
class EmbeddedServer;
}

// Everything the game runs on, set up in one place: the game's state (its client context), the
// stores under the data directory, the game server (the local one unless a server is named),
// the engine on the real or the virtual clock, the renderer in a window or headless, the input
// fed with the window's events, the safe area and the sound, the scenes in their build order,
// and then the "Main" scene.
class GameHost {
public:
    struct Options {
        // Offscreen and silent: no display or sound device is needed.
        bool headless = false;
        engine::Vector2Int size{engine::Renderer::DefaultWidth, engine::Renderer::DefaultHeight};
        // A fixed step per frame, never sleeping; otherwise real time at FramesPerSecond.
        bool virtualClock = false;
        // Where the settings and credentials live, and the local server's data; made (mode
        // 0700) when missing.
        std::filesystem::path dataDirectory;
        // Opens the gallery of every picture instead of the game.
        bool gallery = false;
        // Plays every sound of the game one after the other instead of the game.
        bool sounds = false;
        // The game server for this run; empty: the "Server:Url" setting, and when that is empty
        // too, the local server in this process.
        std::string serverUrl;
        // How the local server plays, when it runs.
        server::GameSettings localGame;
        // A recorded battle to show instead of the game, and the state (counting from 1) to
        // stop after; none plays it to its end.
        std::filesystem::path replay;
        std::optional<int> replayState;
        // The game plays this many battles by itself from the lobby, through the pointer, battle
        // i with the seed + i, and reports a line per battle.
        std::optional<int> autoplay;
        std::uint32_t autoplaySeed = 1;
        std::function<void(const std::string&)> autoplayReport;
        // The renderer draws every frame; off, nothing is drawn unless asked (benchmarks draw
        // the frames themselves).
        bool drawEachFrame = true;
        // Headless, drawn into one pixel: every draw call is made as usual, with next to no
        // pixels to fill, so that benchmarks time the frame's own work.
        bool nullOutput = false;
        // A language name ("English", "Russian", "Thai") to choose and store; empty keeps the
        // choice.
        std::string language;
        // The longest wait after a still frame on the real clock.
        double stillFrameSeconds = StillFrameSeconds;
    };

    static constexpr int FramesPerSecond = 60;
    // While the screen stands still, the real clock runs a frame this often at least, so that
    // the routines waiting on conditions look again; an HTTP answer, a finished asset or an
    // event ends the wait at once.
    static constexpr double StillFrameSeconds = 0.1;
    static constexpr const char* LocalServerFolder = "server";
    // Where drawn art is kept between starts, under the data directory.
    static constexpr const char* ArtCacheFolder = "cache/art";

    explicit GameHost(const Options& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Runs `frames` frames, or until the player closes the window when none are given.
    void Run(std::optional<int> frames = std::nullopt);
    // Handles the waiting events and runs one frame; false once the player asked to quit.
    bool RunFrame();

    engine::Renderer& GetRenderer() { return _renderer; }
    engine::FrameLoop& Loop() { return _runtime.Loop(); }
    // The battles asked of the autoplay are played and reported.
    bool AutoPlayDone() const;
    // The recorded battle being shown has reached the state asked for and played it out.
    bool ReplayDone() const;
    // The local server's base URL; empty when the game plays on another server.
    std::string LocalServerUrl() const;

private:
    // What the engine leans on from outside: the stores chosen for Storage, SDL's event queue
    // and the sound device; in place before the engine starts, gone only after it has stopped.
    struct Services {
        Services(engine::SettingsStore& settings, engine::ICredentialStore& credentials,
                 bool sound);
        ~Services();
        Services(const Services&) = delete;
        Services& operator=(const Services&) = delete;
    };

    static void RegisterScenes();
    // The window's and the application's background and foreground; keys of the replay.
    void HandleEvent(const SDL_Event& event);
    // Sleeps what is left of the frame's share of real time.
    void Pace();
    // After a frame that drew nothing new and had no input: waits for an event or a wake of the
    // loop (engine::LoopWaker), or until a routine's time is due, or the still frame's time.
    void WaitWhileStill();

    // Made first and gone last: everything below may reach the game's state until it goes.
    ClientContext _context;
    engine::SettingsStore _settings;
    engine::FileCredentialStore _credentials;
    Services _services;
    std::unique_ptr<server::EmbeddedServer> _localServer;
    engine::Runtime _runtime;
    engine::Renderer _renderer;
    engine::InputSystem _input;
    AppFlow _appFlow;
    std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
    bool _quit = false;
    bool _minimized = false;
    engine::Handle<AutoPlay> _autoPlay;
    double _stillFrameSeconds;
};
