#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the pointer left the object and everything
// below it.
class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

}  // namespace engine
