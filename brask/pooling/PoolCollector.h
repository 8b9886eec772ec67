#pragma once

#include <vector>

#include "brask/pooling/PoolManaged.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace brask {

// Holds the pool's idle objects, hidden, as its children. Objects given back
// during a frame are parked in its late update, so none is handed out again
// in the frame it was given back. Unloading its scene empties the pool.
class PoolCollector final : public engine::Component {
public:
    // True once the game has started to shut down (or when no game runs).
    static bool ApplicationIsQuiting();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class Pool;

    std::vector<engine::Handle<PoolManaged>> Pooled;
};

}  // namespace brask
