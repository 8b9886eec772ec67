/*
 * Keeps the runtime unique, tears it down in order and drains the queues of objects to destroy.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/Node.h"

namespace engine {

Runtime::Runtime(std::unique_ptr<IClock> clock) : _loop(std::move(clock)) {
    // A throw here skips the destructor, so `_current` still names the first runtime.
    if (_current) throw std::logic_error("only one engine runtime can exist at a time");
    _current = this;
}

Runtime::~Runtime() {
    _quitting = true;
    _scenes.UnloadAll();
    FlushDestroyed();
    // Cleared last, since code run while the scenes unload may still reach the runtime through
    // Current().
    _current = nullptr;
}

void Runtime::NoRuntime() {
    throw std::logic_error("no engine runtime exists");
}

void Runtime::QueueDestroy(Node& node) {
    if (node._destroyQueued) return;
    node._destroyQueued = true;
    _nodesToDestroy.emplace_back(&node);
}

void Runtime::QueueDestroy(Component& component) {
    if (component._destroyQueued) return;
    component._destroyQueued = true;
    _componentsToDestroy.emplace_back(&component);
}

void Runtime::FlushDestroyed() {
    // OnDestroy hooks may destroy more: keep going until nothing is left.
    while (!_nodesToDestroy.empty() || !_componentsToDestroy.empty()) {
        // Swapping first lets hooks queue more without changing the list being walked; those wait
        // for the next pass.
        std::vector<Handle<Component>> components;
        components.swap(_componentsToDestroy);
        for (auto& component : components) {
            if (!component) continue;
            component->DestroyNow();
            // Tested again because DestroyNow may have left the handle empty.
            if (component) component->GetNode().RemoveComponent(*component);
        }
        std::vector<Handle<Node>> nodes;
        nodes.swap(_nodesToDestroy);
        for (auto& node : nodes) {
            if (node) node->DestroyNow();
        }
    }
}

}  // namespace engine
