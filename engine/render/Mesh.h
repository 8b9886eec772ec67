#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// Triangles to draw in a node's local space: vertex positions with, optionally, a colour and
// a texture coordinate each ((0, 0) is the bottom left of the texture, (1, 1) its top right),
// and three vertex indices per triangle. Missing colours draw white.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        colors.clear();
        uv.clear();
        triangles.clear();
    }
};

}  // namespace engine
