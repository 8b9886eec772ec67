/*
 * Feeds recorded states into the same queue that the battle controller reads, one at a time. Each
 * update queues the next state once the controller is idle, until the count of shown states
 * reaches the last one asked for. Stepping forwards uses the same queue, while stepping back
 * empties it and hands the state straight to the controller.
 */
#include "client/battle/logic/ReplayViewer.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "client/battle/logic/Game.h"
#include "client/context/ClientContext.h"
#include "client/data/DataBase.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

bool ReplayViewer::Show(Replay replay, std::optional<std::size_t> lastState) {
    if (!replay.Error.empty()) engine::Log::Warning("ReplayViewer: " + replay.Error);
    if (replay.States.empty()) {
        engine::Log::Error("ReplayViewer: the recorded battle has no state to show.");
        return false;
    }
    auto udb = std::make_unique<Udb>(replay.Header.PlayerId);
    udb->SetGameId(replay.Header.GameId);
    DataBase::SetUdb(std::move(udb));
    // Counted here because the replay is moved into the viewer just below.
    const std::size_t count = replay.States.size();
    ReplayViewer& viewer =
        engine::SceneManager::AddPersistentRoot("Replay").AddComponent<ReplayViewer>(
            std::move(replay));
    // With 10 states, a last state of 25 becomes 10. A last state of 0 still shows the first,
    // which is queued regardless.
    viewer._last = std::min(lastState.value_or(count), count);
    // Queued before the scene loads, since a battle scene that starts with no state goes back to
    // the lobby.
    viewer.Queue(0);
    engine::SceneManager::Load(Game::SceneName);
    return true;
}

ReplayViewer* ReplayViewer::Instance() {
    return ClientContext::Instance<ReplayViewer>().Get();
}

void ReplayViewer::Awake() {
    ClientContext::Instance<ReplayViewer>() = this;
}

void ReplayViewer::OnDestroy() {
    if (Instance() == this) ClientContext::Instance<ReplayViewer>() = nullptr;
}

void ReplayViewer::TogglePause() {
    _paused = !_paused;
    ApplySpeed();
}

void ReplayViewer::Next() {
    if (_shown < _replay.States.size()) {
        // Moves the stop along when stepping past it: with 4 shown and a stop at 4, the stop
        // becomes 5.
        _last = std::max(_last, _shown + 1);
        Queue(_shown);
    }
}

void ReplayViewer::Previous() {
    Game* game = Game::Instance();
    if (!game || _shown < 2) return;
    DataBase::Gdb().States.clear();
    _shown -= 1;
    // The stop moves back too, or the next update would play forwards again. From 5 shown, the
    // count becomes 4 and the state at index 3 is displayed.
    _last = _shown;
    game->ShowStateOnly(_replay.States[_shown - 1]);
}

void ReplayViewer::SetSpeed(int choice) {
    if (choice < 1 || choice > static_cast<int>(std::size(Speeds))) return;
    _speed = Speeds[choice - 1];
    ApplySpeed();
}

bool ReplayViewer::Done() const {
    return _shown >= _last && GameIdle();
}

void ReplayViewer::Update() {
    if (_paused || _shown >= _last || !GameIdle()) return;
    Queue(_shown);
}

bool ReplayViewer::GameIdle() const {
    const Game* game = Game::Instance();
    return game && game->HasCurrentState() && !game->ShowingHistory() &&
           DataBase::Gdb().States.empty();
}

void ReplayViewer::Queue(std::size_t index) {
    if (index >= _replay.States.size()) return;
    DataBase::Gdb().States.push_back(_replay.States[index]);
    _shown = index + 1;
}

void ReplayViewer::ApplySpeed() {
    // A speed chosen during a pause is only remembered, and takes effect when the pause ends.
    engine::Time::SetTimeScale(_paused ? 0 : _speed);
}
