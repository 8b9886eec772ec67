#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at its node's placement, tinted, in the draw
// order given by its sorting layer (by name) and its order within that layer,
// with its material's look; flipping mirrors it about its pivot.
class SpriteRenderer : public Drawable {
public:
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Null is the normal look.
    const std::shared_ptr<const engine::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<const engine::Material> material) {
        _material = std::move(material);
    }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // The world-space box around the drawn sprite; empty at the node's position without one.
    engine::Bounds Bounds() const;

    void Submit(DrawList& list, const Camera& camera) override;

private:
    // The sprite's corners in world space: top-left, top-right, bottom-right, bottom-left; of
    // the whole picture, or of only the part kept in the texture when `trimmed`.
    std::array<Vector2, 4> WorldCorners(bool trimmed) const;

    std::shared_ptr<const engine::Sprite> _sprite;
    engine::Color _color;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    std::shared_ptr<const engine::Material> _material;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
