/*
 * Keeps an object's membership in a combined mesh in step with its mesh and transform. Enabling
 * hides the object's renderer and joins; Update reports movement through MeshWasUpdated, and
 * disabling restores the renderer and leaves. All batchables share one manager, created on first
 * use.
 */
#include "brask/batching/Batchable.h"

#include "brask/batching/CombinedMesh.h"
#include "brask/batching/CombinedMeshManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace brask {

std::shared_ptr<engine::Mesh> Batchable::Mesh() const {
    return _meshFilter ? _meshFilter->SharedMesh() : nullptr;
}

void Batchable::Awake() {
    _meshFilter = GetComponent<engine::MeshFilter>();
    _meshRenderer = GetComponent<engine::MeshRenderer>();
}

void Batchable::OnEnable() {
    // If there is no mesh yet, MeshWasUpdated returns with this flag still set, so Update joins
    // once a mesh appears.
    GetTransform().SetHasChanged(true);
    if (_meshRenderer) {
        _meshRendererWasEnabled = _meshRenderer->Enabled();
        _meshRenderer->SetEnabled(false);
    }
    MeshWasUpdated();
}

void Batchable::OnDisable() {
    if (_meshRenderer) _meshRenderer->SetEnabled(_meshRendererWasEnabled);
    RemoveFromCombinedMesh();
}

void Batchable::Update() {
    if (GetTransform().HasChanged() && Mesh()) MeshWasUpdated();
}

void Batchable::MeshWasUpdated() {
    const std::shared_ptr<engine::Mesh> mesh = Mesh();
    if (!mesh) return;
    if (static_cast<int>(mesh->vertices.size()) != _meshVertexCount) {
        // Must run before the new count is stored: the combined mesh gives back MeshVertexCount
        // vertices, which has to be the number it took on joining.
        RemoveFromCombinedMesh();
        _meshVertexCount = static_cast<int>(mesh->vertices.size());
        _meshTrianglesCount = static_cast<int>(mesh->triangles.size());
    }
    if (_addedToCombinedMesh) {
        if (_combinedMesh) _combinedMesh->UpdateBatchable(*this);
    } else {
        AddToCombinedMesh();
    }
    GetTransform().SetHasChanged(false);
}

void Batchable::AddToCombinedMesh() {
    if (!_combinedMeshManager) {
        _combinedMeshManager =
            &GetScene()->AddRoot("Brask.CombinedMeshManager").AddComponent<CombinedMeshManager>();
    }
    if (_addedToCombinedMesh || !_meshRenderer || !_meshFilter) return;
    // Leaving clears this handle, so a batchable that grew looks again for a mesh with enough
    // room.
    if (!_combinedMesh) {
        _combinedMesh = &_combinedMeshManager->GetCombinedMesh(_tag, *_meshRenderer, *_meshFilter);
    }
    _combinedMesh->AddBatchable(*this);
    _addedToCombinedMesh = true;
}

void Batchable::RemoveFromCombinedMesh() {
    if (!_addedToCombinedMesh) return;
    if (_combinedMesh) _combinedMesh->RemoveBatchable(*this);
    _combinedMesh = nullptr;
    _addedToCombinedMesh = false;
}

}  // namespace brask
