#pragma once

#include <functional>

#include "client/context/ClientContext.h"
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

    // Shows the battle once its first state is queued, ending when the battle runs; set by the
    // application, which knows the battle. Without it the loading screen stays.
    static std::function<engine::Routine()>& ShowBattle();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Battle {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        std::function<engine::Routine()> show;
    };

    engine::Routine Run();
};
