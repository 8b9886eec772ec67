#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the pointer entered the object or one below
// it.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

}  // namespace engine
