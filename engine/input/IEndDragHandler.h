#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the pointer was released while dragging the
// object.
class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace engine
