#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

class Transform;

// A map of the plane that keeps straight lines: p' = (a·x + c·y + tx, b·x + d·y + ty). Carries
// a node's placement and a camera's projection down to the pixels of the draw list.
struct Affine2D {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Local to world for the node, in the plane of the screen (z is dropped).
    static Affine2D FromTransform(const Transform& transform);

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // This map after `first`.
    constexpr Affine2D operator*(const Affine2D& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
};

}  // namespace engine
