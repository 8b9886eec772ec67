/*
 * Gathers the geometry of its batchables into shared arrays and copies them into the mesh of its
 * own filter. Joining, leaving and updating only set a flag; LateUpdate sees it and rebuilds
 * everything, so many changes in one frame cost one rebuild. The free capacity is adjusted on
 * joining and leaving, and the manager reads it when placing a batchable.
 */
#include "brask/batching/CombinedMesh.h"

#include <algorithm>
#include <memory>

#include "brask/batching/Batchable.h"
#include "brask/batching/IVertexProcessor.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"

namespace brask {

void CombinedMesh::Awake() {
    _meshFilter = GetComponent<engine::MeshFilter>();
}

void CombinedMesh::AddBatchable(Batchable& batchable) {
    // A second entry would draw the geometry twice and take its vertices from the capacity twice.
    if (std::find(_batchables.begin(), _batchables.end(), &batchable) != _batchables.end()) return;
    _batchables.emplace_back(batchable);
    _freeVerticesCapacity -= batchable.MeshVertexCount();
    _isModified = true;
}

void CombinedMesh::RemoveBatchable(Batchable& batchable) {
    const auto found = std::find(_batchables.begin(), _batchables.end(), &batchable);
    if (found == _batchables.end()) return;
    _batchables.erase(found);
    // Relies on the batchable's count being the same as when it was added.
    _freeVerticesCapacity += batchable.MeshVertexCount();
    _isModified = true;
}

void CombinedMesh::UpdateBatchable(Batchable& /*batchable*/) {
    _isModified = true;
}

void CombinedMesh::LateUpdate() {
    if (_isModified) Rebuild();
}

void CombinedMesh::Rebuild() {
    // The modified flag stays set here, so the rebuild is tried again next frame.
    if (!_meshFilter) return;
    if (!_meshFilter->SharedMesh()) _meshFilter->SetSharedMesh(std::make_shared<engine::Mesh>());
    // Clearing keeps the vectors' storage, so later rebuilds can reuse it.
    _vertices.clear();
    _uv0.clear();
    _colors32.clear();
    _triangles.clear();
    for (const engine::Handle<Batchable>& batchable : _batchables) {
        if (batchable) Append(*batchable);
    }
    engine::Mesh& mesh = *_meshFilter->SharedMesh();
    mesh.vertices = _vertices;
    mesh.uv = _uv0;
    mesh.colors = _colors32;
    mesh.triangles = _triangles;
    _isModified = false;
}

void CombinedMesh::Append(Batchable& batchable) {
    const std::shared_ptr<engine::Mesh> mesh = batchable.Mesh();
    if (!mesh) return;
    const int vertexIndex = static_cast<int>(_vertices.size());
    const int triangleIndex = static_cast<int>(_triangles.size());
    const size_t count = mesh->vertices.size();

    // Local to world is affine: the image of the origin plus the images of the three axes.
    const engine::Transform& transform = batchable.GetTransform();
    // Four transform calls serve the whole mesh: a vertex (2, 0, 1) becomes origin + 2x + z.
    const engine::Vector3 origin = transform.TransformPoint({0, 0, 0});
    const engine::Vector3 x = transform.TransformVector({1, 0, 0});
    const engine::Vector3 y = transform.TransformVector({0, 1, 0});
    const engine::Vector3 z = transform.TransformVector({0, 0, 1});
    for (const engine::Vector3& v : mesh->vertices)
        _vertices.push_back(origin + x * v.x + y * v.y + z * v.z);

    // A mesh without texture coordinates or colours draws as if they were zero and white.
    if (mesh->uv.size() == count) {
        _uv0.insert(_uv0.end(), mesh->uv.begin(), mesh->uv.end());
    } else {
        // Padding keeps this array as long as the vertex array, so later batchables' coordinates
        // still line up with their vertices.
        _uv0.resize(_uv0.size() + count);
    }
    if (mesh->colors.size() == count) {
        _colors32.insert(_colors32.end(), mesh->colors.begin(), mesh->colors.end());
    } else {
        _colors32.resize(_colors32.size() + count);
    }
    // Indices count from the mesh's own first vertex: with 24 vertices already gathered, index 2
    // becomes 26.
    for (int index : mesh->triangles)
        _triangles.push_back(index + vertexIndex);

    // Runs last, when this batchable's data is in the shared arrays; the start indices and counts
    // tell the processor which part belongs to it.
    if (IVertexProcessor* processor = batchable.VertexProcessor()) {
        processor->ProcessVertices(batchable.GetNode(), vertexIndex, batchable.MeshVertexCount(),
                                   _vertices, _uv0, _colors32, triangleIndex,
                                   batchable.MeshTrianglesCount(), _triangles);
    }
}

}  // namespace brask
