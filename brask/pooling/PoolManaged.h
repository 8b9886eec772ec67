#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace brask {

// Marks an object the pool made and remembers the template it came from, so
// that giving it back files it under the right idle list.
class PoolManaged final : public engine::Component {
public:
    explicit PoolManaged(const engine::Template& source) : _template(source) {}

    const engine::Template& Template() const { return _template; }

private:
    const engine::Template& _template;
};

}  // namespace brask
