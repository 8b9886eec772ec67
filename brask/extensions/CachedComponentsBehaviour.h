#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace brask {

// A base for components whose CacheComponentAttribute fields fill themselves,
// when the component wakes, with the component of their type on the same node.
// A field set before then keeps its value. Nothing here is serialised, so
// waking is the only moment the fields are filled.
class CachedComponentsBehaviour : public engine::Component {
public:
    // What a marked field does when its owner wakes.
    class CachedField {
    public:
        virtual void Fill(const engine::Node& node) = 0;

    protected:
        ~CachedField() = default;
    };

protected:
    // A derived Awake calls this one first.
    void Awake() override;

private:
    template <typename T>
    friend class CacheComponentAttribute;

    std::vector<CachedField*> _cachedFields;
};

}  // namespace brask
