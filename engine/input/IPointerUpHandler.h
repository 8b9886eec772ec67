#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the pointer was released after going down on
// the object.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

}  // namespace engine
