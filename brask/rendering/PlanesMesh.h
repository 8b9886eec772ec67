#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Rect.h"

namespace brask {

// Builds its object's mesh from a list of textured, coloured quads (its planes), at most
// once a frame and only after the list changed.
class PlanesMesh : public engine::Component {
public:
    // One quad: corners in the order top left, top right, bottom left, bottom right.
    struct Item {
        std::array<engine::Vector3, 4> Vertices;
        std::array<engine::Vector3, 4> Normals;
        engine::Color32 Color;
        std::array<engine::Vector2, 4> UVs;

        Item(std::array<engine::Vector3, 4> vertices, std::array<engine::Vector3, 4> normals,
             std::array<engine::Vector2, 4> uvs, engine::Color32 color);
        // A quad facing `normal`, reaching `right` and normal × right from its pivot, showing
        // the rectangle of the texture.
        Item(engine::Vector3 pivot, engine::Vector3 normal, engine::Vector3 right,
             engine::Rect textureRect, engine::Color32 color);

        bool operator==(const Item&) const = default;
    };

    void AddPlane(const Item& item);
    // Removes the first equal item.
    void RemovePlane(const Item& item);
    void ClearPlanes();
    void AddPlanes(std::span<const Item> items);

protected:
    void LateUpdate() override;

private:
    void Rebuild();

    engine::Handle<engine::MeshFilter> _meshFilter;
    // The first frame builds the mesh, empty or not.
    bool _isModified = true;
    std::vector<Item> _planes;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uvs;
    std::vector<engine::Color32> _colors;
    std::vector<int> _triangles;
};

}  // namespace brask
