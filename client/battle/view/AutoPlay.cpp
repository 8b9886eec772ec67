/*
 * Runs a series of battles as a small state machine stepped once per frame. In the lobby Update
 * starts PressFight, which clicks the button and raises _started; while a Game exists, Update
 * attaches an AutoPlayer and copies its turn count and the end screen's result. Back in the lobby
 * it reports, raises _finished and presses again until the wanted number is reached. _started,
 * _finished and _inBattle together tell which stage the run is in.
 */
#include "client/battle/view/AutoPlay.h"

#include <cstdio>

#include "client/battle/logic/Game.h"
#include "client/battle/view/AutoPlayer.h"
#include "client/battle/view/EndGameUI.h"
#include "client/battle/view/UIHolder.h"
#include "client/ui/Localized.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr const char* LobbySceneName = "Lobby";
constexpr const char* FightButtonName = "Fight";

// The lobby scene alone is not enough: it counts only when none of the scenes on the way into a
// battle is loaded and no game exists.
bool InLobby() {
    return engine::SceneManager::GetSceneByName(LobbySceneName) &&
           !engine::SceneManager::GetSceneByName("Loading") &&
           !engine::SceneManager::GetSceneByName("GameLoading") &&
           !engine::SceneManager::GetSceneByName("Waiting") && !Game::Instance();
}

}  // namespace

AutoPlay& AutoPlay::Start(int battles, std::uint32_t seed,
                          std::function<void(const std::string&)> report) {
    auto& play = engine::SceneManager::AddPersistentRoot("AutoPlay").AddComponent<AutoPlay>();
    play._battles = battles;
    play._seed = seed;
    play._report = std::move(report);
    return play;
}

engine::Routine AutoPlay::PressFight() {
    // Once the lobby has settled after coming back.
    co_await engine::Seconds(0.5f);
    engine::Node* fight = engine::SceneManager::Find(FightButtonName);
    auto* rect = fight ? fight->GetComponent<engine::RectTransform>() : nullptr;
    // Half a second has passed since Update checked, so the lobby is tested again. Leaving here
    // keeps _started unchanged, and Update simply tries once more.
    if (!rect || !InLobby() || !engine::InputSystem::Exists()) co_return;
    const auto corners = rect->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = fight->GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // With an event camera the corners are world points and need projecting; without one they are
    // taken as screen points already.
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(centre) : centre;
    engine::SyntheticInput(engine::InputSystem::Current()).Click({screen.x, screen.y});
    ++_started;
    _battleStart = engine::Time::TimeSinceStart();
    _turns = 0;
    _result.clear();
}

void AutoPlay::Update() {
    if (Done() || _pressing.IsRunning()) return;
    Game* game = Game::Instance();
    if (game) {
        _inBattle = true;
        if (!_player) {
            _player = &game->GetNode().AddComponent<AutoPlayer>();
            // PressFight has already raised _started, so with seed 10 the first pressed battle
            // plays with 11, while a tutorial battle before it plays with 10.
            _player->SetSeed(_seed + static_cast<std::uint32_t>(_started));
            // The game's own loop takes the window's events as each frame starts.
            _player->SetInputDelivery(engine::SyntheticInput::Delivery::EventQueue);
        }
        _turns = _player->TurnsPlayed();
        UIHolder* hud = game->UIHolder();
        ::EndGameUI* end = hud ? hud->EndGameUI() : nullptr;
        // The result is copied while the end screen is up, because the game and its HUD are gone
        // by the time the report is written.
        if (end && end->Shown() && end->GetParts().headerLabel &&
            end->GetParts().headerLabel->Key())
            _result = *end->GetParts().headerLabel->Key();
        return;
    }
    if (!InLobby()) return;
    // A battle ended although no press is outstanding, so it was not one of the counted ones.
    // _finished stays as it is, and the run goes on to press fight below.
    if (_inBattle && _started == _finished) {
        // A new player's first start went to the tutorial battle, played the same way.
        _inBattle = false;
        char line[160];
        std::snprintf(line, sizeof line, "tutorial: %s, %d, %.1f",
                      _result.empty() ? "unfinished" : _result.c_str(), _turns,
                      engine::Time::TimeSinceStart() - _battleStart);
        if (_report) _report(line);
    }
    if (_started > _finished) {
        // Fight was pressed: the battle comes first, then the way back here.
        if (!_inBattle) return;
        _inBattle = false;
        ++_finished;
        const double seconds = engine::Time::TimeSinceStart() - _battleStart;
        char line[160];
        std::snprintf(line, sizeof line, "battle %d: %s, %d, %.1f", _finished,
                      _result.empty() ? "unfinished" : _result.c_str(), _turns, seconds);
        if (_report) _report(line);
        if (Done()) return;
    }
    _pressing = StartRoutine(PressFight());
}
