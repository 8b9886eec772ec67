#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

// Draws the mesh of the node's MeshFilter at the node's placement, textured with its
// material's main texture (flat vertex colours without one), in the draw order given by its
// sorting layer and order.
class MeshRenderer : public Drawable {
public:
    const std::shared_ptr<const engine::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<const engine::Material> material) {
        _material = std::move(material);
    }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void Submit(DrawList& list, const Camera& camera) override;

private:
    std::shared_ptr<const engine::Material> _material;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace engine
