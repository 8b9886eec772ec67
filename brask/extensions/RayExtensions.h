#pragma once

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

namespace brask {

// Distance and hit tests of rays against points and triangles.
class RayExtensions {
public:
    // The distance from the ray's line to `point`, when the ray's direction has unit length.
    static float DistanceToPoint(const engine::Ray& ray, engine::Vector3 point);

    // Whether the ray meets the triangle in front of its origin. `intersection` receives the
    // point where the ray meets the triangle's plane (also when that point misses the
    // triangle), or (0, 0, 0) when the triangle is degenerate, parallel or behind.
    static bool IntersectsTriangle(const engine::Ray& ray, engine::Vector3 tri0,
                                   engine::Vector3 tri1, engine::Vector3 tri2,
                                   engine::Vector3& intersection);
};

}  // namespace brask
