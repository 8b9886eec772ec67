/*
 * Runs one battle, from loading its scene to going back to the lobby. Awake registers the game and
 * reads its id, and Start takes the first state or leaves when there is none. After that
 * FixedUpdate takes queued states one at a time, each through FetchState, AcceptState and
 * ShowHistory. _showingHistory holds the next state back until the current one has played, and
 * _leaving stops the intake for good. ShowStateOnly is the short way, which puts a state on the
 * board without its history.
 */
#include "client/battle/logic/Game.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "brask/animation/WaitWhileWithTimeout.h"
#include "brask/pooling/Pool.h"
#include "client/assets/ResourceNames.h"
#include "client/assets/ResourcesCache.h"
#include "client/battle/logic/DigitalVestrikStateObserver.h"
#include "client/battle/logic/MapSyncronizer.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/logic/TokenSynchronizer.h"
#include "client/battle/view/BoardTemplates.h"
#include "client/battle/view/Hands.h"
#include "client/battle/view/MapScaler.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/TileData.h"
#include "client/battle/view/UIHolder.h"
#include "client/context/ClientContext.h"
#include "client/data/DataBase.h"
#include "client/net/packets/game/NotificationTimeoutCountdownProcessor.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MainScene.h"
#include "client/scenes/SceneCanvas.h"
#include "client/services/Services.h"
#include "client/services/analytics/IAnalytics.h"
#include "client/services/analytics/StandardEvents.h"
#include "client/services/analytics/TutorialHelper.h"
#include "client/sound/FightMusic.h"
#include "client/sound/SoundLibrary.h"
#include "client/ui/SimpleLootDataLoader.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "protocol/data/StringExtenstions.h"

namespace {

constexpr engine::Color CameraBackground{0, 0, 0, 1};

}  // namespace

// The order follows what each part needs: the scaler takes the camera, the hands take the HUD, and
// the game is given all of them last.
void Game::Build(engine::Scene& scene) {
    engine::Camera& camera = SceneCanvas::AddMainCamera(scene, CameraBackground);
    MapScaler::AddTo(scene, camera);
    engine::Node& root = scene.AddRoot("Game");
    ::UIHolder& hud = ::UIHolder::Build(root);
    ::Hands& hands = ::Hands::Build(root, hud);
    Game& game = root.AddComponent<Game>();
    game.SetCamera(&camera);
    game.SetUIHolder(&hud);
    game.SetHands(&hands);
    ::GamePrefabs prefabs;
    BoardTemplates::Fill(prefabs);
    game.SetGamePrefabs(prefabs);
}

Game* Game::Instance() {
    return ClientContext::Instance<Game>().Get();
}

engine::Routine Game::Show() {
    engine::Log::Info("Game.Show()");
    LoadingScene::Progress() = 0;
    engine::SceneOperation load =
        engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
    while (!load.IsDone()) {
        LoadingScene::Progress() = load.Progress();
        co_await engine::NextFrame();
    }
    LoadingScene::Progress() = 1;
    // A finished load is not enough: Instance is set in Awake, and whoever awaits Show may use it
    // right after.
    while (!Instance())
        co_await engine::NextFrame();
}

// Acts on the return to the foreground, not on the pause itself, and only while a battle is
// registered.
void Game::OnApplicationPause(bool paused) {
    if (!paused && Instance()) MainScene::Show(true);
}

void Game::SetCurrentState(State state) {
    // Absent arrays read as empty ones already, so the state needs no mending here.
    _currentState = std::move(state);
    _hasState = true;
}

bool Game::IsTutorial() const {
    return _hasState && _currentState.MapState.Camp == Camp::Tutorial;
}

// Takes states off the shared queue until one fits; those of another game or of a turn already
// reached are dropped for good. At turn 5 with turns 5, 6 and 7 queued, 5 is discarded, 6 is
// returned and 7 stays. Before the first state, any turn of this game will do.
std::optional<StateWithHistory> Game::FetchState() {
    auto& states = DataBase::Gdb().States;
    while (!states.empty()) {
        StateWithHistory sh = std::move(states.front());
        states.pop_front();
        if (sh.State.GameId == _gameId &&
            (!_hasState || sh.State.CurrentTurn > _currentState.CurrentTurn))
            return sh;
    }
    return std::nullopt;
}

void Game::AcceptState(StateWithHistory sh) {
    MoveToken::Pong();
    MoveToken::CancelFlyUp();
    if (_recorder) _recorder->Record(sh);
    // Set before the routine starts, because ShowHistory checks tile looks against _currentState.
    // It takes a copy, as the original moves on into the playback.
    SetCurrentState(sh.State);
    StartRoutine(ShowHistory(std::move(sh)));
}

// Map first, then its scale, then tokens, then history, with frames in between for new tiles to
// appear.
engine::Routine Game::ShowHistory(StateWithHistory sh) {
    _showingHistory = true;
    co_await engine::EndOfFrame();
    MapSyncronizer::OnStateChange(sh.State);
    co_await engine::EndOfFrame();
    // The fit counts the tiles whose look has come: new tiles' looks are waited for, briefly.
    co_await brask::WaitWhileWithTimeout([this] { return TileLooksMissing(); }, LookWaitSeconds);
    MapSyncronizer::Map().UpdateMapScale();
    // Must come before the playback, which moves the state out of sh.
    TokenSynchronizer::OnStateChange(sh.State);
    if (!sh.TurnHistory.empty()) {
        co_await DigitalVestrikStateObserver::ShowTurnHistory(std::move(sh.State),
                                                              std::move(sh.TurnHistory));
    }
    _showingHistory = false;
}

bool Game::TileLooksMissing() const {
    const auto& tiles = _currentState.MapState.Tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile* view = _runtime->TileAt(static_cast<int32_t>(i));
        // Only a missing look that TileData knows of counts. A tile with an unknown PrefabId would
        // otherwise hold up each state for the whole timeout.
        if (view && !view->Data() && TileData::Known(tiles[i].PrefabId)) return true;
    }
    return false;
}

void Game::ShowStateOnly(StateWithHistory sh) {
    StopAllRoutines();
    // Stopping the routines can cut ShowHistory off before it clears the flag itself; left set,
    // FixedUpdate would never take another state.
    _showingHistory = false;
    SetCurrentState(sh.State);
    MapSyncronizer::OnStateChange(sh.State);
    MapSyncronizer::Map().UpdateMapScale();
    TokenSynchronizer::OnStateChange(sh.State);
}

void Game::ReportBadInput(const std::string& what) {
    // The set remembers texts already reported, so the same fault met in each state is logged once
    // per battle.
    if (_reported.insert(what).second) engine::Log::Warning("Game: " + what + "; skipped.");
}

void Game::Awake() {
    ClientContext::Instance<Game>() = this;
    if (const Udb* udb = DataBase::Udb()) _gameId = udb->GameId();
    if (!_camera) _camera = engine::Camera::Main();
    MoveToken::Ping();
    // TileLooksMissing uses the runtime without a null check, so it has to exist before a state is
    // shown.
    _runtime = std::make_unique<GameRuntime>();
}

void Game::Start() {
    if (engine::Scene* scene = GetScene()) engine::SceneManager::SetActiveScene(*scene);
    // The lobby is gone by now, and the board has asked for its own art: what only the lobby
    // showed goes for as long as the battle lasts.
    ResourcesCache::ForgetUnused();
    for (const std::string& art : BoardTemplates::PiecesArt()) {
        ResourcesCache::Instance().ContinueWithResource<SimpleLootData>(
            art, [self = engine::Handle<Game>(this)](std::shared_ptr<const SimpleLootData> data) {
                // The load may finish after the battle is gone, hence the handle. Keeping the
                // pointer makes the game a second owner, so ForgetUnused leaves this data in the
                // cache.
                if (self && data) self->_piecesArt.push_back(std::move(data));
            });
    }
    std::optional<StateWithHistory> first = FetchState();
    if (!first) {
        engine::Log::Warning(
            "Game: the battle started without a state of its own; back to "
            "the lobby.");
        StartRoutine(LeaveToLobby());
        return;
    }
    // Created before the first AcceptState, so that the opening state is recorded too.
    _recorder.emplace(PlayerUtils::LocalPlayerId(), _gameId);
    const Camp camp = first->State.MapState.Camp;
    const std::string localId = PlayerUtils::LocalPlayerId();
    const PlayerState* other = PlayerUtils::OtherPlayer(first->State, localId);
    AcceptState(std::move(*first));

    std::vector<PlayerUI*> panels = _uiHolder ? _uiHolder->PlayersUI() : std::vector<PlayerUI*>{};
    if (panels.size() >= 2 && panels[0] && panels[1]) {
        panels[0]->SetPlayerId(localId);
        panels[1]->SetPlayerId(other ? other->Id : std::string());
    }
    if (IsTutorial()) {
        StandardEvents::TutorialStart();
        TutorialHelper::PhaseReached(TutorialPhase::BattleStarted);
    } else {
        if (const auto& analytics = Services::Analytics()) analytics->SendGameStarted(_gameId);
        for (PlayerUI* panel : panels) {
            if (panel) panel->DisablePlayerNameLocalization();
        }
    }
    StandardEvents::LevelStart(_gameId);
    NotificationTimeoutCountdownProcessor::Apply();
    StartRoutine(StartMusic(camp));
}

engine::Routine Game::StartMusic(Camp camp) {
    std::vector<LevelMusic> levels{{camp, {}}};
    // CampMusic throws for a value outside its table, so the camp is checked first. An unknown
    // camp or a failed render leaves the music list empty, and FightMusic is still added.
    if (std::find(ResourceNames::MusicCamps.begin(), ResourceNames::MusicCamps.end(), camp) !=
        ResourceNames::MusicCamps.end()) {
        engine::AssetRequest<SoundLibrary::ClipPointer> music =
            SoundLibrary::RenderMusic(ResourceNames::CampMusic(camp));
        co_await music;
        if (music.Result()) levels[0].Music.push_back(music.Result());
    } else {
        ReportBadInput("a map of unknown camp");
    }
    FightMusic& fightMusic = FightMusic::AddTo(GetNode(), std::move(levels));
    fightMusic.SetCamp(camp);
    _music = &fightMusic;
}

void Game::FixedUpdate() {
    // States arriving meanwhile stay in the queue and are taken in later updates, in order.
    if (_showingHistory || _leaving) return;
    if (auto next = FetchState()) AcceptState(std::move(*next));
}

void Game::OnDestroy() {
    MoveToken::ForgetMove();
    brask::Pool::Cleanup();
    // Another Game may have registered itself before this one is destroyed; clearing without the
    // check would unregister it.
    if (ClientContext::Instance<Game>() == this) ClientContext::Instance<Game>() = nullptr;
}

engine::Routine Game::LeaveToLobby() {
    // Set before the first wait, so that FixedUpdate cannot start a state while the lobby loads.
    _leaving = true;
    if (Udb* udb = DataBase::Udb()) udb->SetGameId(std::string(StringExtenstions::EmptyGuid));
    co_await MainScene::ShowAndWait();
    // Comes last, because it takes away the scene this routine belongs to.
    if (engine::Scene* scene = GetScene()) engine::SceneManager::Unload(*scene);
}
