#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays keyframe clips on its node and the nodes below it, one clip at a time,
// advanced by the scaled frame time; a clip that does not loop stops on its
// last pose.
class Animation : public Component {
public:
    // The first clip added is the default one.
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;

    // Starts the clip from its beginning and shows its first pose at once;
    // false when there is no such clip.
    bool Play(std::string_view name);
    bool Play();
    // Stops where it is, keeping the pose it shows.
    void Stop() { _playing = false; }
    // Goes back to the start of the current clip and shows it.
    void Rewind();
    bool IsPlaying() const { return _playing; }
    // Applies the current clip at the current time.
    void Sample();

protected:
    void Update() override;

private:
    std::vector<AnimationClip> _clips;
    std::optional<size_t> _current;
    float _time = 0;
    bool _playing = false;
};

}  // namespace engine
