#pragma once

#include <list>
#include <typeinfo>
#include <unordered_map>

#include "brask/pooling/PoolCollector.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"

namespace brask {

// Recycles objects made from templates: Instantiate hands out an idle
// instance of the template (the one given back longest ago) or makes a new
// one, Destroy gives an instance back instead of destroying it.
class Pool {
public:
    using IdleList = std::list<engine::Handle<engine::Node>>;

    // Shown, at the roots of its scene; a reused instance keeps its local placement.
    static engine::Node& Instantiate(const engine::Template& source);
    // The instance's component of type T; std::bad_cast when its root has none.
    template <typename T>
    static T& Instantiate(const engine::Template& source);

    // Hides the object and parks it for reuse if the pool made it; destroys it otherwise.
    static void Destroy(engine::Node& node);
    static void Destroy(engine::Component& component);

    static IdleList& GetPool(const engine::Template& source);
    // Destroys every idle object and forgets all lists.
    static void Cleanup();
    // Destroys at the end of the frame; the engine's shutdown sweep destroys it at once.
    // Without a running engine there is nothing to destroy through: std::logic_error.
    static void SafeDestroy(engine::Node& node);

private:
    static PoolCollector& Collector();

    static inline std::unordered_map<const engine::Template*, IdleList> Pools;
    static inline engine::Handle<PoolCollector> _collector;
};

template <typename T>
T& Pool::Instantiate(const engine::Template& source) {
    T* component = Instantiate(source).GetComponent<T>();
    if (!component) throw std::bad_cast();
    return *component;
}

}  // namespace brask
