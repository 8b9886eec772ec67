/*
 * Finds or creates the combined mesh a batchable should join. Meshes are grouped by tag, or by
 * material instance when the tag is empty, and a group gets another mesh when none has room.
 */
#include "brask/batching/CombinedMeshManager.h"

#include "brask/batching/CombinedMesh.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"

namespace brask {

CombinedMesh& CombinedMeshManager::GetCombinedMesh(const std::string& tag,
                                                   const engine::MeshRenderer& renderer,
                                                   const engine::MeshFilter& filter) {
    // A renderer with no material draws the normal look, so it batches with it.
    const std::shared_ptr<const engine::Material>& material =
        renderer.Material() ? renderer.Material() : engine::Material::Normal();
    std::vector<engine::Handle<CombinedMesh>>& list =
        _combinedMeshes[tag.empty() ? std::to_string(material->InstanceId()) : tag];

    const size_t vertexCount = filter.SharedMesh() ? filter.SharedMesh()->vertices.size() : 0;
    for (const engine::Handle<CombinedMesh>& combined : list) {
        // With 64900 of 65000 vertices taken, a mesh of 200 does not fit and the search goes on.
        // The room is not reserved here but taken in AddBatchable.
        if (combined && combined->FreeVerticesCapacity() >= static_cast<int>(vertexCount)) {
            return *combined;
        }
    }

    engine::Node& node =
        GetNode().AddChild("Brask.CombinedMesh." + (tag.empty() ? material->Name() : tag));
    // CombinedMesh looks this filter up in its Awake, so it is added first.
    node.AddComponent<engine::MeshFilter>();
    CombinedMesh& combined = node.AddComponent<CombinedMesh>();
    auto& combinedRenderer = node.AddComponent<engine::MeshRenderer>();
    // Material and sorting come from the renderer that caused the mesh to be created; later
    // members with the same tag are drawn with them too.
    combinedRenderer.SetMaterial(material);
    combinedRenderer.SetSortingLayerName(renderer.SortingLayerName());
    combinedRenderer.SetSortingOrder(renderer.SortingOrder());
    list.emplace_back(combined);
    return combined;
}

}  // namespace brask
