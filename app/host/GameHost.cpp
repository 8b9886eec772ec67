/*
 * Builds the running game from its options, decides which server and which first scene it gets,
 * and then turns SDL events and clock time into frames. The constructor hands several of its
 * members to global hooks (the stores, the app flow, the loop's wake), and the destructors
 * withdraw them while those members still exist. RunFrame is the hub: it drains the events, steps
 * the loop, and on the real clock either keeps the frame rate with Pace or, when nothing was drawn
 * and no event came, idles in WaitWhileStill. Both share the due time of the next frame.
 */
#include "app/host/GameHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "client/battle/logic/BattleRecorder.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/ReplayViewer.h"
#include "client/battle/view/AutoPlay.h"
#include "client/lobby/LobbyScene.h"
#include "client/lobby/OpenChestScene.h"
#include "client/net/ClientConfigurator.h"
#include "client/scenes/GalleryScene.h"
#include "client/scenes/GameLoadingScreen.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MainScene.h"
#include "client/scenes/MessageScreen.h"
#include "client/scenes/PreloaderScene.h"
#include "client/scenes/SoundGalleryScene.h"
#include "client/scenes/WaitingScene.h"
#include "client/services/analytics/FacebookAnalytics.h"
#include "client/sound/SoundController.h"
#include "client/sound/SoundLibrary.h"
#include "client/ui/LocaleChoice.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/LoopWaker.h"
#include "engine/core/RealClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VirtualClock.h"
#include "engine/platform/Allocator.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Storage.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Screen.h"
#include "protocol/model/C.h"
#include "protocol/replay/Replay.h"
#include "server/core/EmbeddedServer.h"
#include "server/game/GameService.h"

namespace {

std::unique_ptr<engine::IClock> MakeClock(bool virtualClock) {
    // The virtual step is 1/60 s, the same length as the period Pace keeps on the real clock.
    if (virtualClock)
        return std::make_unique<engine::VirtualClock>(1.0 / GameHost::FramesPerSecond);
    return std::make_unique<engine::RealClock>();
}

// The data directory, made first when it is not there yet.
const std::filesystem::path& Prepared(const std::filesystem::path& directory) {
    // Called from the initializer of _settings, the first store to be built, so the directory
    // exists before either store uses it.
    engine::Paths::CreateDirectories(directory);
    return directory;
}

// Going to the background and coming back, as the analytics count activations.
void ReportPause(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Losing the focus counts here even while the window stays visible, unlike in HandleEvent,
        // which tells the game only of a minimise and its restore.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            FacebookAnalytics::Instance().OnApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            FacebookAnalytics::Instance().OnApplicationPause(false);
            break;
        default:
            break;
    }
}

// A wake of the loop reaches a window's wait as an event, which stays queued for the next frame.
void PushWakeEvent() {
    // Without SDL's events running there is no queue to push to, and the wake is dropped.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event{};
    // The event carries no data; its arrival is enough to end SDL_WaitEventTimeout. RunFrame then
    // counts it as an event, so the frame that handles it is followed by Pace rather than by
    // another idle wait.
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

}  // namespace

GameHost::Services::Services(engine::SettingsStore& settings, engine::ICredentialStore& credentials,
                             bool sound) {
    engine::Allocator::ReturnLargeBlocks();
    // A throw from here skips ~Services, but Storage has not been given the stores yet, so nothing
    // has to be taken back from it.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start SDL's events: ") + SDL_GetError());
    engine::Storage::Use(&settings, &credentials);
    if (sound) engine::AudioDevice::Open();
}

GameHost::Services::~Services() {
    // By the order of the host's members this runs after the renderer, the runtime and the local
    // server are gone, and before the two stores are destroyed. Storage can therefore let go of
    // them while they are still valid.
    engine::AudioDevice::Close();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    engine::Storage::Use(nullptr, nullptr);
}

GameHost::GameHost(const Options& options)
    : _settings(Prepared(options.dataDirectory)),
      _credentials(options.dataDirectory),
      _services(_settings, _credentials, !options.headless),
      _runtime(MakeClock(options.virtualClock)),
      _renderer(!options.headless    ? engine::Renderer::Output::Window
                : options.nullOutput ? engine::Renderer::Output::Null
                                     : engine::Renderer::Output::Headless,
                options.size),
      _appFlow(OpenChestScene::Show),
      _stillFrameSeconds(options.stillFrameSeconds) {
    // Only a windowed run waits on SDL's queue, so only there must a wake become an event. Without
    // a window WaitWhileStill waits on LoopWaker itself.
    if (_renderer.Window()) engine::LoopWaker::SetForward(&PushWakeEvent);
    SDL_StopTextInput();
    engine::Screen::LoadSafeArea(_settings);
    engine::SortingLayers::Set({C::SortingLayers.begin(), C::SortingLayers.end()});
    if (!options.language.empty())
        _settings.Set(LocaleChoice::SettingsKey, std::string(options.language));
    if (options.drawEachFrame) _renderer.DrawEachFrame(_runtime.Loop());
    engine::AssetStore::Current().SetCacheFolder(options.dataDirectory / ArtCacheFolder);
    // Registers the address of a member, which the destructor takes back before that member goes.
    IAppFlow::Use(&_appFlow);

    const bool replay = !options.replay.empty();
    std::string serverUrl = options.serverUrl;
    // The local server starts only for the ordinary game, and only when neither the option nor the
    // stored setting names a server. With a URL in the options that URL is used as it is; with
    // neither, serverUrl becomes the local server's base URL.
    if (serverUrl.empty() && !options.gallery && !options.sounds && !replay &&
        _settings.GetString(ClientConfigurator::ServerUrlKey, "").empty()) {
        try {
            _localServer = std::make_unique<server::EmbeddedServer>(
                options.dataDirectory / LocalServerFolder,
                server::GameService::Factory(options.localGame));
            serverUrl = _localServer->BaseUrl();
        } catch (const std::exception& error) {
            // Told on screen by the start-up, which then goes no further.
            engine::Log::Error(std::string("The local server cannot start: ") + error.what());
            ClientConfigurator::Instance().SetLocalServerFailure(error.what());
        }
    }
    // The URL may be empty here: in a gallery, sound or replay run without a server option, when
    // only the stored setting names a server, or when the local server failed to start.
    ClientConfigurator::Instance().SetServerUrl(serverUrl);

    RegisterScenes();
    GameLoadingScreen::ShowBattle() = Game::Show;
    // A replay returns before the scene load at the end, so its sound and language are set up
    // here. BattleRecorder gets no data directory on this path.
    if (replay) {
        std::optional<std::size_t> last;
        if (options.replayState) last = static_cast<std::size_t>(*options.replayState);
        SoundController::Create(SoundLibrary::Load().Sounds);
        LocaleChoice::ChooseAtFirstStart();
        Replay recorded = Replay::Load(options.replay);
        // Copied out first, because the recording is moved into Show and its own text cannot be
        // relied on afterwards.
        const std::string error = recorded.Error;
        if (!ReplayViewer::Show(std::move(recorded), last))
            throw std::runtime_error(options.replay.string() + ": " + error);
        return;
    }
    BattleRecorder::DataDirectory() = options.dataDirectory;
    if (options.autoplay)
        _autoPlay =
            &AutoPlay::Start(*options.autoplay, options.autoplaySeed, options.autoplayReport);
    // With both flags set the gallery wins over the sounds.
    engine::SceneManager::Load(options.gallery  ? GalleryScene::Name
                               : options.sounds ? SoundGalleryScene::Name
                                                : MainScene::SceneName);
}

GameHost::~GameHost() {
    // The global hooks are cleared first, so that nothing reaches the host through them while it
    // is being taken apart.
    engine::LoopWaker::SetForward(nullptr);
    IAppFlow::Use(nullptr);
    // The scenes go while the renderer still stands, so that it keeps no pictures for them.
    _runtime.SetQuitting();
    // The renderer is declared after the runtime and so is destroyed before it. Left to the
    // members' own destruction, the scenes would outlive the renderer; unloading and then flushing
    // here removes them in time.
    _runtime.Scenes().UnloadAll();
    _runtime.FlushDestroyed();
    // The data directory may go with this run.
    engine::AssetStore::Current().SetCacheFolder({});
}

// Has to run before the constructor shows a replay or loads a scene, since scenes are asked for by
// name.
void GameHost::RegisterScenes() {
    engine::SceneManager::Register(MainScene::SceneName, MainScene::Build);
    engine::SceneManager::Register(LoadingScene::SceneName, LoadingScene::Build);
    engine::SceneManager::Register(PreloaderScene::SceneName, PreloaderScene::Build);
    engine::SceneManager::Register(LobbyScene::SceneName, LobbyScene::Build);
    engine::SceneManager::Register(GameLoadingScreen::SceneName, GameLoadingScreen::Build);
    engine::SceneManager::Register(WaitingScene::SceneName, WaitingScene::Build);
    engine::SceneManager::Register(Game::SceneName, Game::Build);
    MessageScreen::Register();
    engine::SceneManager::Register(OpenChestScene::SceneName, OpenChestScene::Build);
    GalleryScene::Register();
    SoundGalleryScene::Register();
}

std::string GameHost::LocalServerUrl() const {
    // Empty also in gallery, sound and replay runs, and when the local server could not start.
    return _localServer ? _localServer->BaseUrl() : std::string();
}

void GameHost::Run(std::optional<int> frames) {
    for (int frame = 0; !frames || frame < *frames; ++frame) {
        if (!RunFrame()) return;
    }
}

bool GameHost::AutoPlayDone() const {
    // False as well when no autoplay was asked for, so a caller waiting on this must know that one
    // was started.
    return _autoPlay && _autoPlay->Done();
}

bool GameHost::ReplayDone() const {
    const ReplayViewer* viewer = ReplayViewer::Instance();
    return viewer && viewer->Done();
}

bool GameHost::RunFrame() {
    SDL_Event event;
    bool events = false;
    while (SDL_PollEvent(&event)) {
        // Any event counts, even one that nothing handles. It keeps the loop at the full frame
        // rate for this frame instead of letting it idle.
        events = true;
        if (event.type == SDL_QUIT) _quit = true;
        HandleEvent(event);
        _input.HandleEvent(event);
    }
    if (_quit) return false;
    // Compared with the count after the loop has run: a changed number means that this frame drew
    // something.
    const int drawn = _renderer.FramesDrawn();
    _runtime.Loop().RunFrame();
    // The virtual clock never waits.
    if (!_runtime.Loop().Clock().IsReal()) return true;
    if (events || _renderer.FramesDrawn() != drawn)
        Pace();
    else
        WaitWhileStill();
    return true;
}

// A phone's background is the desktop's minimised window: focus changes do not count, and a
// restore only counts after a minimise.
void GameHost::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        ReportPause(event.window);
        // The flag also drops a repeated minimise, so window events give the game a pause and a
        // resume in turn. Restoring a maximised window finds the flag unset and does nothing.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !_minimized) {
            _minimized = true;
            Game::OnApplicationPause(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && _minimized) {
            _minimized = false;
            Game::OnApplicationPause(false);
        }
    }
    // These two come from mobile systems and go straight to the game, without touching _minimized.
    if (event.type == SDL_APP_WILLENTERBACKGROUND) Game::OnApplicationPause(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) Game::OnApplicationPause(false);
    ReplayViewer* viewer = ReplayViewer::Instance();
    // SDL_Event is a union, so the type is checked before the key fields are read. Repeats are
    // skipped, or holding space would keep toggling the pause.
    if (!viewer || event.type != SDL_KEYDOWN || event.key.repeat) return;
    switch (event.key.keysym.sym) {
        case SDLK_SPACE:
            viewer->TogglePause();
            break;
        case SDLK_RIGHT:
            viewer->Next();
            break;
        case SDLK_LEFT:
            viewer->Previous();
            break;
        case SDLK_1:
        case SDLK_2:
        case SDLK_3:
        case SDLK_4:
            // The key codes of the digits are consecutive, so SDLK_3 - SDLK_0 gives 3. This is the
            // number of the key and not the factor: the command line's help gives key 3 as x4.
            viewer->SetSpeed(event.key.keysym.sym - SDLK_0);
            break;
        default:
            break;
    }
}

void GameHost::WaitWhileStill() {
    using Clock = std::chrono::steady_clock;
    double seconds = _stillFrameSeconds;
    // The nearer of the two limits wins: with the default 0.1 s and a routine due in 0.03 s, the
    // wait is at most 0.03 s.
    if (const auto due = _runtime.Routines().NextTimedWake()) seconds = std::min(seconds, *due);
    if (_renderer.Window()) {
        // The event stays queued for the next frame; the loop's wakes come as events too.
        const auto milliseconds = static_cast<int>(std::ceil(seconds * 1000));
        // Milliseconds are rounded up: 0.0304 s waits 31 ms, not 30, so the loop does not wake
        // just short of the due time and run a frame for nothing. A routine already due gives 0 or
        // less, and then there is no wait at all.
        if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
    } else if (seconds > 0) {
        // Without a window SDL would wait by polling every millisecond; nothing but the game's
        // own threads (asset workers, HTTP answers) has anything for the next frame then.
        engine::LoopWaker::Wait(seconds);
    }
    // Pace counts on from this moment. Without the reset, the first paced frame after a 100 ms
    // wait would look late and would not sleep.
    _nextFrame = Clock::now();
}

void GameHost::Pace() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / FramesPerSecond));
    // Counted from the last due time and not from now, so small oversleeps do not add up. With a
    // period of about 16.7 ms, a frame due at 100 ms that wakes at 101 is still followed by one
    // due at 116.7. If that one ends only at 130, the count restarts there and the next is due at
    // 146.7.
    _nextFrame += period;
    const auto now = Clock::now();
    // A frame that ran late starts the count again rather than hurrying the next ones.
    if (_nextFrame < now) {
        _nextFrame = now;
        return;
    }
    std::this_thread::sleep_until(_nextFrame);
}
