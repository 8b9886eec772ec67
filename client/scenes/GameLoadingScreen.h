#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Scene;
}

// The battle loading screen, a scene of its own: under the loading screen it joins the user's
// current game, queues the game's first state and hands over to the battle.
class GameLoadingScreen final : public engine::Component {
public:
    static constexpr const char* SceneName = "GameLoading";

    static void Build(engine::Scene& scene);

    // Loads the battle loading scene over what is shown; ends once the screen runs.
    static engine::Routine Show();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
};
