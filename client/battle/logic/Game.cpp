#include "client/battle/logic/Game.h"

#include <utility>

#include "client/context/ClientContext.h"
#include "client/data/DataBase.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MainScene.h"
#include "client/scenes/SceneCanvas.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

void Game::Build(engine::Scene& scene) {
    engine::Camera& camera = SceneCanvas::AddMainCamera(scene, engine::Color{0, 0, 0, 255});
    Game& game = scene.AddRoot("Game").AddComponent<Game>();
    game.SetCamera(&camera);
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
    while (!Instance())
        co_await engine::NextFrame();
}

void Game::OnApplicationPause(bool paused) {
    if (!paused && Instance()) MainScene::Show(true);
}

void Game::SetCurrentState(State state) {
    _currentState = std::move(state);
    _hasState = true;
}

bool Game::IsTutorial() const {
    return _hasState && _currentState.MapState.Camp == Camp::Tutorial;
}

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
    SetCurrentState(sh.State);
    StartRoutine(ShowHistory(std::move(sh)));
}

engine::Routine Game::ShowHistory(StateWithHistory sh) {
    _showingHistory = true;
    co_await engine::EndOfFrame();
    _showingHistory = false;
}

void Game::Awake() {
    ClientContext::Instance<Game>() = this;
    if (const Udb* udb = DataBase::Udb()) _gameId = udb->GameId();
}

void Game::Start() {
    if (auto first = FetchState()) AcceptState(std::move(*first));
}

void Game::FixedUpdate() {
    if (_showingHistory) return;
    if (auto next = FetchState()) AcceptState(std::move(*next));
}

void Game::OnDestroy() {
    if (ClientContext::Instance<Game>() == this) ClientContext::Instance<Game>() = nullptr;
}

engine::Routine Game::LeaveToLobby() {
    co_return;
}
