/*
 * Hands out parked instances of a template before making new ones, and takes instances back.
 * Instantiate draws from the template's idle list, while Destroy only queues a marked object with
 * the collector, whose late update moves it into that list. The lists are static, so they are
 * shared by all callers until Cleanup empties them.
 */
#include "brask/pooling/Pool.h"

#include <stdexcept>

#include "brask/pooling/PoolManaged.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace brask {

engine::Node& Pool::Instantiate(const engine::Template& source) {
    IdleList& idle = GetPool(source);
    engine::Node* node = nullptr;
    while (!node && !idle.empty()) {
        // An idle object destroyed from outside while parked is passed over.
        engine::Node* candidate = idle.front().Get();
        idle.pop_front();
        if (candidate && !candidate->IsDestroyQueued()) node = candidate;
    }
    if (node) {
        node->SetAsRoot(false);
    } else {
        node = &source.Instantiate();
        // Destroy looks for this marker; an object without it is destroyed instead of parked.
        node->AddComponent<PoolManaged>(source);
    }
    node->SetActive(true);
    return *node;
}

void Pool::Destroy(engine::Node& node) {
    if (node.IsDestroyQueued()) {
        throw std::invalid_argument("Pool.Destroy: the object is already destroyed");
    }
    node.SetActive(false);
    // During shutdown the collector's late update drops its queue, so the object is destroyed here
    // instead.
    if (!PoolCollector::ApplicationIsQuiting()) {
        if (auto* marker = node.GetComponent<PoolManaged>()) {
            Collector().Pooled.emplace_back(marker);
            return;
        }
    }
    SafeDestroy(node);
}

void Pool::Destroy(engine::Component& component) {
    Destroy(component.GetNode());
}

Pool::IdleList& Pool::GetPool(const engine::Template& source) {
    // Lists are keyed by the template's address, and the first request for a template creates its
    // empty list.
    return Pools[&source];
}

void Pool::Cleanup() {
    for (auto& [source, idle] : Pools) {
        for (auto& node : idle) {
            if (node) SafeDestroy(*node);
        }
    }
    Pools.clear();
}

void Pool::SafeDestroy(engine::Node& node) {
    engine::Node::Destroy(node);
}

PoolCollector& Pool::Collector() {
    if (!_collector) {
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        if (!scene) throw std::logic_error("Pool.Destroy needs an active scene for its collector");
        _collector = &scene->AddRoot("Brask.Pool").AddComponent<PoolCollector>();
    }
    return *_collector;
}

}  // namespace brask
