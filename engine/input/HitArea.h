#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Node;

// A box in its node's space where the pointer touches a world object (a
// tile, a token, the board's background), seen through the cameras. Where
// boxes overlap, the one whose node's renderer draws on top wins.
class HitArea : public Component {
public:
    HitArea();
    ~HitArea() override;

    Vector2 Center() const { return _center; }
    void SetCenter(Vector2 center) { _center = center; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    bool ContainsWorldPoint(Vector3 world) const;

    // The node of the topmost box under the screen point, through the topmost camera that
    // shows one there; none when no box is hit.
    static Node* Raycast(Vector2 screen);

private:
    static std::vector<HitArea*>& Instances();

    Vector2 _center;
    Vector2 _size{1, 1};
};

}  // namespace engine
