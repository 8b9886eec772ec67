#pragma once

#include "engine/core/Node.h"

namespace brask {

// Helpers for working with a node's children.
class TransformExtensions {
public:
    // Gives every child back to the pool, from the last child to the first;
    // children already queued for destruction are left to go.
    static void RemoveAllChildren(engine::Node& parent);
};

}  // namespace brask
