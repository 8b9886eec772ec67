/*
 * Walks the children backwards, so that one leaving the list during the loop does not shift those
 * still to visit.
 */
#include "brask/extensions/TransformExtensions.h"

#include "brask/pooling/Pool.h"

namespace brask {

void TransformExtensions::RemoveAllChildren(engine::Node& parent) {
    for (size_t i = parent.ChildCount(); i-- > 0;) {
        engine::Node& child = *parent.Child(i);
        if (!child.IsDestroyQueued()) Pool::Destroy(child);
    }
}

}  // namespace brask
