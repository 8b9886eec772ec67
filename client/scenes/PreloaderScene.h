#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Scene;
}

// The first load of the process: makes the game's short sounds, starts the one sound
// controller with them, and unloads itself.
class PreloaderScene final : public engine::Component {
public:
    static constexpr const char* SceneName = "Preloader";

    static void Build(engine::Scene& scene);

    // Loads the preloader, moving the loading screen's bar up to progressScale meanwhile.
    static engine::Routine Show(float progressScale);

protected:
    void Start() override;
};
