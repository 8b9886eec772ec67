#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the pointer went down and up on the object
// without dragging.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace engine
