#include "brask/extensions/BoundsExtensions.h"

#include <algorithm>

namespace brask {

using engine::Vector3;

namespace {

// Unlike std::clamp this stays defined for a box with negative extents (low above high).
float ClampCoordinate(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}

}  // namespace

Vector3 BoundsExtensions::Clamp(const engine::Bounds& box, Vector3 position) {
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    return {ClampCoordinate(position.x, min.x, max.x), ClampCoordinate(position.y, min.y, max.y),
            ClampCoordinate(position.z, min.z, max.z)};
}

}  // namespace brask
