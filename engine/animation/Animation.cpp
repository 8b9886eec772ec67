/*
 * Plays clips by setting properties on the nodes below its own. Play chooses a clip and shows its
 * first pose at once; Update then advances the time, wraps or stops it at the end, and samples
 * again. Sampling finds each track's node by path every time, so a node that is missing is skipped
 * until it appears.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

using Property = AnimationClip::Property;

// Walks one child name per step: "Body/Arm" finds Body, then Arm inside it. An empty path is the
// root itself, and a missing child ends the walk with null.
Node* FindTarget(Node& root, std::string_view path) {
    Node* node = &root;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

float Evaluate(const AnimationClip::Track& track, float time) {
    const auto& keys = track.keys;
    // Finds the first key later than the time, so keys must be in ascending order. There must be
    // at least one, which Sample checks before calling.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const auto& key) { return t < key.time; });
    if (next == keys.begin()) return next->value;
    const auto& previous = *(next - 1);
    // The last value holds after the final key, and Active switches at its keys without blending.
    if (next == keys.end() || track.property == Property::Active) return previous.value;
    // Keys of 10 at 0.2 and 30 at 0.6 give a share of 0.25 at time 0.3, so the value is 15. The
    // divisor is above zero, since next is later than the time and previous is not.
    const float share = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * share;
}

void Apply(Node& node, Property property, float value) {
    Transform& transform = node.GetTransform();
    // The whole vector is read and written back so that the other axes keep their values.
    Vector3 position = transform.LocalPosition();
    Vector3 scale = transform.LocalScale();
    switch (property) {
        case Property::PositionX:
            position.x = value;
            return transform.SetLocalPosition(position);
        case Property::PositionY:
            position.y = value;
            return transform.SetLocalPosition(position);
        case Property::ScaleX:
            scale.x = value;
            return transform.SetLocalScale(scale);
        case Property::ScaleY:
            scale.y = value;
            return transform.SetLocalScale(scale);
        case Property::RotationZ:
            return transform.SetLocalRotation(Quaternion::FromZ(value));
        case Property::Active:
            return node.SetActive(value != 0);
    }
}

}  // namespace

void Animation::AddClip(AnimationClip clip) {
    _clips.push_back(std::move(clip));
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const auto found =
        std::find_if(_clips.begin(), _clips.end(), [&](const auto& c) { return c.name == name; });
    return found == _clips.end() ? nullptr : &*found;
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) return false;
    // Kept as an index, because adding a clip may move the stored clips and leave a pointer
    // dangling.
    _current = static_cast<size_t>(clip - _clips.data());
    _playing = true;
    Rewind();
    return true;
}

bool Animation::Play() {
    return !_clips.empty() && Play(_clips.front().name);
}

void Animation::Rewind() {
    // Whether the clip is playing is left alone, so a stopped clip can be put back to its first
    // pose.
    _time = 0;
    Sample();
}

void Animation::Sample() {
    if (!_current) return;
    for (const auto& track : _clips[*_current].tracks) {
        Node* target = FindTarget(GetNode(), track.path);
        if (target && !track.keys.empty()) Apply(*target, track.property, Evaluate(track, _time));
    }
}

void Animation::Update() {
    if (!_playing) return;
    const AnimationClip& clip = _clips[*_current];
    _time += engine::Time::DeltaTime();
    if (clip.loop && clip.length > 0) {
        // The excess carries into the next round: 2.5 in a clip of length 1 becomes 0.5. A looping
        // clip of length 0 takes the other branch, as fmod by zero is not a number.
        _time = std::fmod(_time, clip.length);
    } else if (_time >= clip.length) {
        // The time stops exactly at the end, and the Sample below still runs once to show the
        // final pose.
        _time = clip.length;
        _playing = false;
    }
    Sample();
}

}  // namespace engine
