#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace brask {

class CombinedMesh;
class CombinedMeshManager;
class IVertexProcessor;

// Marks a mesh object whose mesh is drawn as part of a combined mesh shared by the objects
// with the same tag (or, with no tag, the same material): while enabled, it hides its own
// renderer and lends its geometry, in world space, to the combined mesh.
class Batchable : public engine::Component {
public:
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // The filter's shared mesh.
    std::shared_ptr<engine::Mesh> Mesh() const;
    // The counts last taken from the mesh: vertices, and triangle indices.
    int MeshVertexCount() const { return _meshVertexCount; }
    int MeshTrianglesCount() const { return _meshTrianglesCount; }
    IVertexProcessor* VertexProcessor() const { return _vertexProcessor.get(); }
    void SetVertexProcessor(std::shared_ptr<IVertexProcessor> processor) {
        _vertexProcessor = std::move(processor);
    }

    // Call after changing the mesh.
    void MeshWasUpdated();
    void AddToCombinedMesh();
    void RemoveFromCombinedMesh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string _tag;
    engine::Handle<engine::MeshFilter> _meshFilter;
    int _meshVertexCount = 0;
    int _meshTrianglesCount = 0;
    std::shared_ptr<IVertexProcessor> _vertexProcessor;
    static inline engine::Handle<CombinedMeshManager> _combinedMeshManager;
    engine::Handle<CombinedMesh> _combinedMesh;
    engine::Handle<engine::MeshRenderer> _meshRenderer;
    bool _meshRendererWasEnabled = false;
    bool _addedToCombinedMesh = false;
};

}  // namespace brask
