#pragma once

#include <cmath>

#include "engine/core/math/Vector3.h"

namespace engine {

// A rotation in space. Board views only ever turn about z, but the type is general.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }

    // A rotation of `degrees` about the z axis (counter-clockwise seen from the camera).
    static Quaternion FromZ(float degrees) {
        const float half = degrees * 0.5f * 3.14159265358979f / 180.f;
        return {0, 0, std::sin(half), std::cos(half)};
    }

    // The rotation about z that this one makes, in degrees in (-180, 180].
    float ZDegrees() const {
        const float siny = 2 * (w * z + x * y);
        const float cosy = 1 - 2 * (y * y + z * z);
        return std::atan2(siny, cosy) * 180.f / 3.14159265358979f;
    }

    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = u.Cross(v) * 2.f;
        return v + t * w + u.Cross(t);
    }

    // The inverse of a unit quaternion.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
