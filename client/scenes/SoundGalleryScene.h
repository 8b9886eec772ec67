#pragma once

namespace engine {
class Scene;
}

// The sound gallery: every sound key's variants played one after the other, each named on
// screen as it plays, so the game's sounds can be listened over on the device.
class SoundGalleryScene {
public:
    static constexpr const char* Name = "SoundGallery";

    // Adds the scene to the scene manager, to be loaded by Name.
    static void Register();
    static void Build(engine::Scene& scene);
};
