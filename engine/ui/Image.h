#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite on a UI canvas, tinted, drawn only up to its fill amount (a share
// from 0 to 1, for gauges); a raycast target catches the pointer.
class Image final : public Component {
public:
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // Null: no material of its own, the normal look.
    const std::shared_ptr<const engine::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<const engine::Material> material) {
        _material = std::move(material);
    }

private:
    std::shared_ptr<const engine::Sprite> _sprite;
    engine::Color _color;
    float _fillAmount = 1;
    bool _raycastTarget = true;
    std::shared_ptr<const engine::Material> _material;
};

}  // namespace engine
