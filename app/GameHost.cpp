/*
 * Sets up the stores, SDL's events, the sound, the clock and the renderer, then drives the game
 * frame by frame. The constructor ends by asking for the gallery or the main scene, so the loop
 * has a scene to run from the first frame. Each frame first drains SDL's queue into the input,
 * then steps the loop once, and on a real clock sleeps until the next frame is due.
 */
#include "app/GameHost.h"

#include <SDL2/SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/MainScene.h"
#include "client/scenes/GalleryScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/RealClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VirtualClock.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Screen.h"

namespace {

std::unique_ptr<engine::IClock> MakeClock(bool virtualClock) {
    if (virtualClock)
        return std::make_unique<engine::VirtualClock>(1.0 / GameHost::FramesPerSecond);
    return std::make_unique<engine::RealClock>();
}

}  // namespace

GameHost::Services::Services(engine::SettingsStore& settings, engine::ICredentialStore& credentials,
                             bool sound) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start SDL's events: ") + SDL_GetError());
    engine::Storage::Use(&settings, &credentials);
    if (sound) engine::AudioDevice::Open();
}

GameHost::Services::~Services() {
    // Undoes the constructor's steps in reverse order. The sound is closed even when a headless
    // run never opened it.
    engine::AudioDevice::Close();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    engine::Storage::Use(nullptr, nullptr);
}

GameHost::GameHost(const Options& options)
    : _settings(options.dataDirectory),
      _credentials(options.dataDirectory),
      _services(_settings, _credentials, !options.headless),
      _runtime(MakeClock(options.virtualClock)),
      _renderer(
          options.headless ? engine::Renderer::Output::Headless : engine::Renderer::Output::Window,
          options.size) {
    engine::Screen::LoadSafeArea(_settings);
    _renderer.DrawEachFrame(_runtime.Loop());
    engine::SceneManager::Register(MainScene::Name, MainScene::Build);
    GalleryScene::Register();
    engine::SceneManager::Load(options.gallery ? GalleryScene::Name : MainScene::Name);
}

void GameHost::Run(std::optional<int> frames) {
    // Without a count the condition always holds, so only a quit ends the loop; a count of 0 runs
    // no frame.
    for (int frame = 0; !frames || frame < *frames; ++frame) {
        if (!RunFrame()) return;
    }
}

bool GameHost::RunFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Only noted here, so the events behind it still reach the input. The flag stays set, and
        // later calls return false too.
        if (event.type == SDL_QUIT) _quit = true;
        _input.HandleEvent(event);
    }
    if (_quit) return false;
    _runtime.Loop().RunFrame();
    if (_runtime.Loop().Clock().IsReal()) Pace();
    return true;
}

void GameHost::Pace() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / FramesPerSecond));
    _nextFrame += period;
    const auto now = Clock::now();
    // A frame that ran late starts the count again rather than hurrying the next ones.
    if (_nextFrame < now) {
        _nextFrame = now;
        return;
    }
    std::this_thread::sleep_until(_nextFrame);
}
