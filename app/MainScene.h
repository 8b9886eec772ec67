#pragma once

namespace engine {
class Scene;
}

// The scene the game opens on until its real screens arrive: the main camera and, over a calm
// background, the game's name and a line saying what comes next.
class MainScene {
public:
    static constexpr const char* Name = "Main";
    static constexpr const char* Title = "Vestrik";
    static constexpr const char* Notice = "The game's screens are coming with the next update.";

    static void Build(engine::Scene& scene);
};
