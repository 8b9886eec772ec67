#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world at its node's placement, tinted, in the draw
// order given by its sorting layer (by name) and its order within that layer.
class SpriteRenderer : public Component {
public:
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::shared_ptr<const engine::Sprite> _sprite;
    engine::Color _color;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace engine
