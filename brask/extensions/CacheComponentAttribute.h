#pragma once

#include "brask/extensions/CachedComponentsBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace brask {

// A field of a CachedComponentsBehaviour that holds a component of type T of
// the owner's node, found when the owner wakes unless the field was set first:
//     brask::CacheComponentAttribute<engine::SpriteRenderer> _sprite{*this};
template <typename T>
class CacheComponentAttribute final : public CachedComponentsBehaviour::CachedField {
public:
    explicit CacheComponentAttribute(CachedComponentsBehaviour& owner) {
        owner._cachedFields.push_back(this);
    }
    CacheComponentAttribute(const CacheComponentAttribute&) = delete;
    CacheComponentAttribute& operator=(const CacheComponentAttribute&) = delete;

    CacheComponentAttribute& operator=(T* component) {
        _component = component;
        return *this;
    }
    T* Get() const { return _component.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Fill(const engine::Node& node) override {
        if (!_component) _component = node.GetComponent<T>();
    }

private:
    engine::Handle<T> _component;
};

}  // namespace brask
