#pragma once

#include <vector>

#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Node;
}

namespace brask {

// A hook that may change, in place, the part of a combined mesh's lists that came from one
// batchable: vertexCount vertices from vertexIndex on, and triangleCount triangle indices from
// triangleIndex on.
class IVertexProcessor {
public:
    virtual ~IVertexProcessor() = default;

    virtual void ProcessVertices(engine::Node& object, int vertexIndex, int vertexCount,
                                 std::vector<engine::Vector3>& vertices,
                                 std::vector<engine::Vector2>& uv0,
                                 std::vector<engine::Color32>& colors32, int triangleIndex,
                                 int triangleCount, std::vector<int>& triangles) = 0;
};

}  // namespace brask
