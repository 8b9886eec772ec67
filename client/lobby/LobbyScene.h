#pragma once

namespace engine {
class Scene;
}

// The lobby, loaded over the main scene once the user is signed in: the header with the
// currencies, the fame and the options, and the pager with the main, deck and market pages.
class LobbyScene {
public:
    static constexpr const char* SceneName = "Lobby";

    static void Build(engine::Scene& scene);
};
