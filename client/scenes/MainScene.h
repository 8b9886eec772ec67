#pragma once

#include "client/context/ClientContext.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Subscription.h"
#include "engine/render/Camera.h"

namespace engine {
class Scene;
}

// The bootstrap scene, loaded at start, to come back from a battle and to start again from
// clean: under the loading screen it starts the platform services, signs in, connects, checks
// the protocol, fetches the user data and hands over to the lobby, the tutorial or the battle.
class MainScene final : public engine::Component {
public:
    static constexpr const char* SceneName = "Main";

    static void Build(engine::Scene& scene);

    // With cleanStart, drops the user data and loads the main scene alone; otherwise over what
    // is shown.
    static void Show(bool cleanStart);
    // Loads the main scene over what is shown; ends once its loading screen is up.
    static engine::Routine ShowAndWait();

    void SetCamera(engine::Camera* camera) { _camera = camera; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Run();
    void ContinueWhenInitialized();
    engine::Routine ConnectAndLogIn();
    engine::Routine RequestUserDataBase();
    engine::Routine LoadLobby();
    engine::Routine LoadTutorial();
    void OnUDBGameChange();
    engine::Routine Hide(bool loadGame);

    struct Starts {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        // The next start is the first of this run of the game.
        bool appStart = true;
        // The main scene's loading screen is up.
        bool initialized = false;
    };

    engine::Handle<engine::Camera> _camera;
    engine::Subscription _gameChanged;
    engine::RoutineHandle _hide;
};
