/*
 * Converts the node's mesh into SDL vertices in the camera's target pixels and adds them to the
 * draw list as one item. The node's transform is applied first, then the camera's, and z is
 * dropped, so depth comes from the sorting layer and order alone.
 */
#include "engine/render/MeshRenderer.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void MeshRenderer::Submit(DrawList& list, const Camera& camera) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
    if (!mesh || mesh->triangles.empty()) return;

    const Affine2D toTarget = camera.WorldToTarget() * Affine2D::FromTransform(GetTransform());
    // Colours or coordinates that do not number exactly one per vertex are ignored as a whole.
    const bool hasColors = mesh->colors.size() == mesh->vertices.size();
    const bool hasUv = mesh->uv.size() == mesh->vertices.size();
    // Kept between calls so that its memory is reused.
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vector2 p = toTarget.Apply(mesh->vertices[i].XY());
        const Color32 c = hasColors ? mesh->colors[i] : Color32{};
        // Mesh coordinates run up from the texture's bottom, SDL's down from its top.
        const Vector2 uv = hasUv ? Vector2{mesh->uv[i].x, 1 - mesh->uv[i].y} : Vector2{};
        // A mesh coordinate of y = 0.25 arrives here as 0.75.
        vertices.push_back({{p.x, p.y}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}});
    }
    DrawList::State state;
    state.sortingLayer = SortingLayers::IndexOf(_sortingLayerName);
    state.sortingOrder = _sortingOrder;
    // The list takes a bare pointer, so the texture has to live until the list is drawn.
    state.texture = _material ? _material->MainTexture().get() : nullptr;
    state.material = _material.get();
    list.Add(state, vertices, mesh->triangles);
}

}  // namespace engine
