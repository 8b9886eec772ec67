/*
 * Turns a sprite and its node's transform into four world corners, which Bounds encloses in a box
 * and Submit carries on through the camera into the draw list. Bounds measures the whole picture,
 * while Submit draws only the part kept in the texture.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Node.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"

namespace engine {

engine::Bounds SpriteRenderer::Bounds() const {
    if (!_sprite) return {GetTransform().Position(), {}};
    const auto corners = WorldCorners(false);
    // Rotation or flipping can make any corner the extreme one, so all four are compared.
    Vector2 min = corners[0], max = corners[0];
    for (Vector2 corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    const float z = GetTransform().Position().z;
    const Vector2 center = (min + max) / 2, extents = (max - min) / 2;
    return {{center.x, center.y, z}, {extents.x, extents.y, 0}};
}

std::array<Vector2, 4> SpriteRenderer::WorldCorners(bool trimmed) const {
    const engine::Sprite& sprite = *_sprite;
    const auto units = [&](int pixels) {
        return static_cast<float>(pixels) / sprite.pixelsPerUnit;
    };
    const float width = units(sprite.size.x), height = units(sprite.size.y);
    float left = -sprite.pivot.x * width, right = left + width;
    float bottom = -sprite.pivot.y * height, top = bottom + height;
    // The trims are cut before flipping, so they follow the picture when it is mirrored. World y
    // grows upwards, hence the top trim lowers `top`.
    if (trimmed) {
        left += units(sprite.trimTopLeft.x);
        right -= units(sprite.trimBottomRight.x);
        top -= units(sprite.trimTopLeft.y);
        bottom += units(sprite.trimBottomRight.y);
    }
    // The edges are negated but not swapped, which is what mirrors the picture. A sprite 200
    // pixels wide at 100 per unit with a centred pivot spans -1 to 1; with 50 pixels trimmed on
    // the left, flipping turns -0.5 and 1 into 0.5 and -1.
    if (_flipX) std::tie(left, right) = std::pair(-left, -right);
    if (_flipY) std::tie(bottom, top) = std::pair(-bottom, -top);
    const Affine2D toWorld = Affine2D::FromTransform(GetTransform());
    return {toWorld.Apply({left, top}), toWorld.Apply({right, top}), toWorld.Apply({right, bottom}),
            toWorld.Apply({left, bottom})};
}

void SpriteRenderer::Submit(DrawList& list, const Camera& camera) {
    if (!_sprite || !_sprite->texture || _sprite->Empty()) return;
    const engine::Sprite& sprite = *_sprite;
    const Affine2D toTarget = camera.WorldToTarget();
    auto corners = WorldCorners(true);
    for (Vector2& corner : corners)
        corner = toTarget.Apply(corner);

    DrawList::State state;
    state.sortingLayer = SortingLayers::IndexOf(_sortingLayerName);
    state.sortingOrder = _sortingOrder;
    state.texture = sprite.texture.get();
    state.material = _material.get();
    list.AddQuad(state, corners, DrawList::UvRect::Of(sprite), Color32(_color));
}

}  // namespace engine
