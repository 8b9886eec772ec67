#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The main page's fame: the number, the bar across the five fame levels with a star for each
// level reached, the fame that starts each level, and the stars that fly off the bar for the
// fame the last battle won or lost.
class FameMainDisplay final : public engine::Component {
public:
    // Scene settings. The star templates' roots carry a canvas group that fades them; the spawn
    // area's pivot is its bottom left corner.
    struct Parts {
        engine::Handle<engine::Text> value;
        engine::Handle<engine::Image> bar;
        engine::Handle<engine::Image> image;
        std::vector<engine::Handle<engine::Node>> stars;
        engine::Handle<engine::RectTransform> starsSpawnArea;
        std::vector<engine::Handle<engine::Text>> fameLevelValues;
        const engine::Template* addStarTemplate = nullptr;
        const engine::Template* removeStarTemplate = nullptr;
    };
    void SetParts(const Parts& parts);

    // Delta is the fame change to show in flying stars, one per point.
    void SetValue(int value, float progress, int level, int delta);

private:
    void SpawnStar(bool gain);

    Parts _parts;
};
