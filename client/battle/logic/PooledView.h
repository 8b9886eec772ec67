#pragma once

#include "brask/pooling/Pool.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"

// A view of the battle taken from the pool by its component: null, with the object given
// back, when the template makes no such component.
class PooledView {
public:
    template <typename T>
    static T* Take(const engine::Template* source) {
        if (!source) return nullptr;
        engine::Node& node = brask::Pool::Instantiate(*source);
        T* view = node.GetComponent<T>();
        if (!view) brask::Pool::Destroy(node);
        return view;
    }
};
