#pragma once

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

// A chest of the opening scene drawn from its parts (rays, box, glow, lid) and moved by its
// "open" and "wait" clips, "Chest{n}_open" and "Chest{n}_wait" of the chests' art.
class ChestArmature final : public engine::Component {
public:
    // Loads the chest's parts and clips; the clips play once both are in.
    void Load(int chestNumber);
    bool Loaded() const { return _loaded; }

    // "open" plays once, "wait" loops; false while the clip is not loaded.
    bool Play(const std::string& animation);
    void Stop();
    bool IsPlaying() const;
    // The name of the clip last played, empty before the first.
    const std::string& Current() const { return _current; }

private:
    engine::Routine LoadRoutine(int chestNumber);

    engine::Handle<engine::Animation> _animation;
    std::string _prefix;
    std::string _current;
    bool _loaded = false;
};
