#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that the node's MeshRenderer draws; several filters may share one mesh.
class MeshFilter : public Component {
public:
    const std::shared_ptr<engine::Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<engine::Mesh> _mesh;
};

}  // namespace engine
