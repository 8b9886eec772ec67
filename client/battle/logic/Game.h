#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/battle/logic/BattleRecorder.h"
#include "client/battle/logic/GamePrefabs.h"
#include "client/battle/logic/GameRuntime.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "protocol/model/State.h"
#include "protocol/model/StateWithHistory.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine
class FightMusic;
class Hands;
struct SimpleLootData;
class MapScaler;
class UIHolder;

// The controller of the battle scene: it owns the battle's current state and its views, takes
// each new state of its battle from the game-state queue, brings the board in line with it and
// plays its history, one state at a time.
class Game final : public engine::Component {
public:
    static constexpr const char* SceneName = "Game";

    // The battle scene's layout: camera, board, hands, HUD, music and the controller.
    static void Build(engine::Scene& scene);

    // The living controller, or null.
    static Game* Instance();
    // Loads the battle scene in the background under the loading screen, whose progress it
    // drives; ends once the controller exists.
    static engine::Routine Show();
    // The application went to the background (true) or came back from it (false); coming back
    // during a battle starts the game again from clean.
    static void OnApplicationPause(bool paused);

    const ::GamePrefabs& GamePrefabs() const { return _gamePrefabs; }
    engine::Camera* Camera() const { return _camera.Get(); }
    ::UIHolder* UIHolder() const { return _uiHolder.Get(); }
    ::Hands* Hands() const { return _hands.Get(); }
    FightMusic* Music() const { return _music.Get(); }
    GameRuntime& Runtime() { return *_runtime; }
    const GameRuntime& Runtime() const { return *_runtime; }
    void SetRuntime(std::unique_ptr<GameRuntime> runtime) { _runtime = std::move(runtime); }

    // The state last accepted; an empty state before the first.
    const State& CurrentState() const { return _currentState; }
    bool HasCurrentState() const { return _hasState; }
    void SetCurrentState(State state);
    bool IsTutorial() const;
    const std::string& GameId() const { return _gameId; }
    bool ShowingHistory() const { return _showingHistory; }

    // The next queued state of this battle that is newer than the current one; older, repeated
    // and foreign states are dropped on the way.
    std::optional<StateWithHistory> FetchState();
    void AcceptState(StateWithHistory sh);
    engine::Routine ShowHistory(StateWithHistory sh);
    // Brings the board to the state without playing its history, whatever its turn: the
    // replay viewer's way back.
    void ShowStateOnly(StateWithHistory sh);

    // Bad data from outside (an id outside the lists, an unknown kind of tile or token): each
    // distinct fault is logged once per battle, and the battle goes on.
    void ReportBadInput(const std::string& what);

    // The scene's parts, set by the scene's layout.
    void SetGamePrefabs(const ::GamePrefabs& prefabs) { _gamePrefabs = prefabs; }
    void SetUIHolder(engine::Handle<::UIHolder> uiHolder) { _uiHolder = uiHolder; }
    void SetHands(engine::Handle<::Hands> hands) { _hands = hands; }
    void SetMusic(engine::Handle<FightMusic> music) { _music = music; }
    void SetCamera(engine::Handle<engine::Camera> camera) { _camera = camera; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The scene started with no state of its battle: back through the loading screen to the
    // lobby.
    engine::Routine LeaveToLobby();
    engine::Routine StartMusic(Camp camp);
    // Some tile of a known kind still waits for its look.
    bool TileLooksMissing() const;

    // Real seconds the first fit of the map waits for the tiles' looks.
    static constexpr float LookWaitSeconds = 1;

    ::GamePrefabs _gamePrefabs;
    engine::Handle<::UIHolder> _uiHolder;
    engine::Handle<FightMusic> _music;
    engine::Handle<::Hands> _hands;
    engine::Handle<engine::Camera> _camera;
    State _currentState;
    bool _hasState = false;
    std::string _gameId;
    bool _showingHistory = false;
    bool _leaving = false;
    std::unique_ptr<GameRuntime> _runtime = std::make_unique<GameRuntime>();
    std::optional<BattleRecorder> _recorder;
    std::set<std::string> _reported;
    // The art of the pieces still to appear, kept from the start for the battle's length.
    std::vector<std::shared_ptr<const SimpleLootData>> _piecesArt;
};
