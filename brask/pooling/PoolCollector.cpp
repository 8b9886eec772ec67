#include "brask/pooling/PoolCollector.h"

#include <utility>

#include "brask/pooling/Pool.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

namespace brask {

bool PoolCollector::ApplicationIsQuiting() {
    return !engine::Runtime::Exists() || engine::Runtime::Current().IsQuitting();
}

void PoolCollector::LateUpdate() {
    // Hooks run by the moves may give back more: those wait for the next frame.
    const auto pooled = std::exchange(Pooled, {});
    if (ApplicationIsQuiting()) return;
    for (const auto& marker : pooled) {
        if (!marker) continue;
        engine::Node& node = marker->GetNode();
        Pool::GetPool(marker->Template()).emplace_back(node);
        node.SetParent(GetNode(), false);
    }
}

void PoolCollector::OnDestroy() {
    Pool::Cleanup();
}

}  // namespace brask
