#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

// A piece of art drawn from its parts, one picture each, and moved by clips made for it: the
// chest of the opening scene, a shard's burst. The clips name the parts as the children they
// move, and move them in world units.
class Armature final : public engine::Component {
public:
    struct Clip {
        // The clip's data, an ".anim.json" of the art.
        std::string path;
        // What Play takes.
        std::string name;
        bool loop = false;
    };

    // Loads the pictures partPrefix + part (back to front) and the clips; whatever was loaded
    // before goes. A part or clip that cannot be loaded is left out, and nothing shows until
    // all are in.
    void Load(std::string partPrefix, std::vector<std::string> parts, std::vector<Clip> clips);
    bool Loaded() const { return _loaded; }

    // A clip asked for while loading plays once it is loaded; false when it was not.
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const;
    // The name of the clip last played, empty before the first.
    const std::string& Current() const { return _current; }

private:
    engine::Routine LoadRoutine(std::string partPrefix, std::vector<std::string> parts,
                                std::vector<Clip> clips);

    engine::Handle<engine::Node> _assembly;
    engine::Handle<engine::Animation> _animation;
    std::string _current;
    std::string _playWhenLoaded;
    bool _loaded = false;
};
