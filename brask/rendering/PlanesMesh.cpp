/*
 * Turns a list of quads into a single mesh. The editing methods change only the list and raise a
 * flag; LateUpdate sees the flag and rebuilds the mesh from scratch, so many edits in one frame
 * cost one rebuild. The vertex, texture, colour and index lists are members so that their storage
 * can be reused.
 */
#include "brask/rendering/PlanesMesh.h"

#include <algorithm>
#include <memory>

namespace brask {

PlanesMesh::Item::Item(std::array<engine::Vector3, 4> vertices,
                       std::array<engine::Vector3, 4> normals, std::array<engine::Vector2, 4> uvs,
                       engine::Color32 color)
    : Vertices(vertices), Normals(normals), Color(color), UVs(uvs) {}

PlanesMesh::Item::Item(engine::Vector3 pivot, engine::Vector3 normal, engine::Vector3 right,
                       engine::Rect textureRect, engine::Color32 color)
    : Normals{normal, normal, normal, normal}, Color(color) {
    const engine::Vector3 up = normal.Cross(right);
    // `right` and `up` are half extents: pivot (0, 0, 0), normal (0, 0, 1) and right (1, 0, 0)
    // give up (0, 1, 0) and a quad 2 wide and 2 high. The texture corners below follow the same
    // order.
    Vertices = {pivot - right + up, pivot + right + up, pivot - right - up, pivot + right - up};
    const engine::Rect& r = textureRect;
    UVs = {engine::Vector2{r.XMin(), r.YMax()}, engine::Vector2{r.XMax(), r.YMax()},
           engine::Vector2{r.XMin(), r.YMin()}, engine::Vector2{r.XMax(), r.YMin()}};
}

void PlanesMesh::AddPlane(const Item& item) {
    _planes.push_back(item);
    _isModified = true;
}

void PlanesMesh::RemovePlane(const Item& item) {
    // Items compare field by field with exact float equality, so pass the values that were added.
    if (const auto found = std::find(_planes.begin(), _planes.end(), item); found != _planes.end())
        _planes.erase(found);
    _isModified = true;
}

void PlanesMesh::ClearPlanes() {
    _planes.clear();
    _isModified = true;
}

void PlanesMesh::AddPlanes(std::span<const Item> items) {
    _planes.insert(_planes.end(), items.begin(), items.end());
    _isModified = true;
}

void PlanesMesh::LateUpdate() {
    if (_isModified) Rebuild();
}

void PlanesMesh::Rebuild() {
    if (!_meshFilter) _meshFilter = GetComponent<engine::MeshFilter>();
    // The flag stays set here, so the rebuild is tried again each frame until a filter exists.
    if (!_meshFilter) return;
    if (!_meshFilter->SharedMesh()) _meshFilter->SetSharedMesh(std::make_shared<engine::Mesh>());
    engine::Mesh& mesh = *_meshFilter->SharedMesh();
    mesh.Clear();
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
    for (size_t i = 0; i < _planes.size(); ++i) {
        const Item& item = _planes[i];
        const int k = static_cast<int>(4 * i);
        _vertices.insert(_vertices.end(), item.Vertices.begin(), item.Vertices.end());
        _uvs.insert(_uvs.end(), item.UVs.begin(), item.UVs.end());
        _colors.insert(_colors.end(), 4, item.Color);
        // Two triangles sharing the edge from top right to bottom left, wound the same way. The
        // second plane has k = 4 and gives 4, 6, 5 and 5, 6, 7.
        _triangles.insert(_triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
    }
    if (!_planes.empty()) {
        mesh.vertices = _vertices;
        mesh.uv = _uvs;
        mesh.colors = _colors;
        mesh.triangles = _triangles;
    }
    _isModified = false;
}

}  // namespace brask
