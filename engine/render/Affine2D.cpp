/*
 * Builds the map from a node's transform: the transformed unit x and y vectors become its columns,
 * the position its offset.
 */
#include "engine/render/Affine2D.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2D Affine2D::FromTransform(const Transform& transform) {
    const Vector3 origin = transform.Position();
    const Vector3 xAxis = transform.TransformVector({1, 0, 0});
    const Vector3 yAxis = transform.TransformVector({0, 1, 0});
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

}  // namespace engine
