#pragma once

#include <string>
#include <vector>

namespace engine {

// One animation of the keyframe player: tracks that move, scale, turn, show or
// hide the nodes below the player over `length` seconds, once or in a loop.
struct AnimationClip {
    enum class Property { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Active };

    struct Keyframe {
        float time = 0;
        float value = 0;
    };

    // Keys in time order. Between two keys a value goes linearly; the active
    // flag keeps the earlier key's value instead (non-zero shows the node).
    struct Track {
        // Child names separated by '/'; empty for the player's own node.
        std::string path;
        Property property = Property::PositionX;
        std::vector<Keyframe> keys;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

}  // namespace engine
