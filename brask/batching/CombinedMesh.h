#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/MeshFilter.h"

namespace brask {

class Batchable;

// One mesh made of the world-space geometry of its batchables, up to VerticesCapacity
// vertices, drawn by its own renderer at the origin. It is rebuilt at most once a frame, and
// only after a batchable joined, left or changed.
class CombinedMesh : public engine::Component {
public:
    static constexpr int VerticesCapacity = 65000;

    int FreeVerticesCapacity() const { return _freeVerticesCapacity; }

    void AddBatchable(Batchable& batchable);
    void RemoveBatchable(Batchable& batchable);
    // Marks the mesh for rebuilding.
    void UpdateBatchable(Batchable& batchable);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Rebuild();
    void Append(Batchable& batchable);

    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uv0;
    std::vector<engine::Color32> _colors32;
    std::vector<int> _triangles;
    bool _isModified = false;
    engine::Handle<engine::MeshFilter> _meshFilter;
    // In the order they joined, which is the order their geometry is drawn in.
    std::vector<engine::Handle<Batchable>> _batchables;
    int _freeVerticesCapacity = VerticesCapacity;
};

}  // namespace brask
