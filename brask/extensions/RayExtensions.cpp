/*
 * Tests rays against points and triangles with cross and dot products, without changing the ray or
 * keeping any state.
 */
#include "brask/extensions/RayExtensions.h"

#include <cmath>
#include <limits>

namespace brask {

using engine::Vector3;

float RayExtensions::DistanceToPoint(const engine::Ray& ray, Vector3 point) {
    // The cross product's length is |direction| times the distance: direction (1, 0, 0) from the
    // origin and point (3, 4, 0) give (0, 0, 4), so 4.
    return ray.direction.Cross(point - ray.origin).Magnitude();
}

bool RayExtensions::IntersectsTriangle(const engine::Ray& ray, Vector3 tri0, Vector3 tri1,
                                       Vector3 tri2, Vector3& intersection) {
    // The smallest positive float, so the comparisons below reject nothing but an exact zero.
    constexpr float smallest = std::numeric_limits<float>::denorm_min();
    intersection = Vector3::Zero();
    const Vector3 e1 = tri1 - tri0;
    const Vector3 e2 = tri2 - tri0;
    const Vector3 n = e1.Cross(e2);
    if (n.Magnitude() < smallest) return false;

    const float a = n.Dot(ray.origin - tri0);
    const float b = n.Dot(ray.direction);
    if (std::abs(b) < smallest || -a / b < 0) return false;
    intersection = ray.origin + ray.direction * (-a / b);

    const Vector3 w = intersection - tri0;
    const float uu = e1.Dot(e1);
    const float uv = e1.Dot(e2);
    const float vv = e2.Dot(e2);
    const float wu = w.Dot(e1);
    const float wv = w.Dot(e2);
    const float denominator = uv * uv - uu * vv;
    // Solves w = s * e1 + t * e2. For the triangle (0,0,0), (1,0,0), (0,1,0) hit at (0.25, 0.25,
    // 0), the denominator is -1 and s and t are both 0.25; their sum 0.5 is within 1, so it is a
    // hit.
    const float s = (uv * wv - vv * wu) / denominator;
    if (s < 0 || s > 1) return false;
    const float t = (uv * wu - uu * wv) / denominator;
    return t >= 0 && s + t <= 1;
}

}  // namespace brask
