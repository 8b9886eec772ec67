#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace brask {

class CombinedMesh;

// Keeps the combined meshes of the batchables, a list of them per tag (or per material when
// there is no tag), each filled up to its capacity before the next one is made.
class CombinedMeshManager : public engine::Component {
public:
    // One with room for the filter's mesh, made under this object when none has room.
    CombinedMesh& GetCombinedMesh(const std::string& tag, const engine::MeshRenderer& renderer,
                                  const engine::MeshFilter& filter);

private:
    std::map<std::string, std::vector<engine::Handle<CombinedMesh>>> _combinedMeshes;
};

}  // namespace brask
