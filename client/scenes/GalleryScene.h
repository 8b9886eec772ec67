#pragma once

#include <vector>

namespace engine {
class Scene;
}

// The art gallery: every picture, frame sequence and parts animation of every art catalogue
// on one scrolling page, a section per folder and each piece labelled with its name, so the
// art can be looked over on the device's screen.
class GalleryScene {
public:
    static constexpr const char* Name = "Gallery";

    // Adds the scene to the scene manager, to be loaded by Name.
    static void Register();
    static void Build(engine::Scene& scene);

    // Scrolls the loaded gallery to show the page from `offset` canvas units below its top
    // (kept within the page); nothing when no gallery is loaded.
    static void ScrollTo(float offset);
    // The offsets that show the whole page a screenful at a time, for screenshots; empty when
    // no gallery is loaded.
    static std::vector<float> PageOffsets();
};
