#pragma once

#include <functional>
#include <optional>

#include "client/context/ClientContext.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneOperation.h"

namespace engine {
class Scene;
}

// The battle loading screen, a scene of its own: under the loading screen it joins the user's
// current game, queues the game's first state and hands over to the battle.
class GameLoadingScreen final : public engine::Component {
public:
    static constexpr const char* SceneName = "GameLoading";

    static void Build(engine::Scene& scene);

    // Loads the battle loading scene over what is shown; ends once the screen runs. A game found
    // at once is told to the lobby and to the waiting screen that replaces it: each shows the
    // battle loading, which loads once, and both wait for the one screen.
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
        // The battle loading scene's last load.
        std::optional<engine::SceneOperation> load;
    };

    engine::Routine Run();

    // Whether this screen's loading screen still shows, for it to go with the screen.
    bool _showsLoading = false;
};
