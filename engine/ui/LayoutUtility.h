#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

// The sizes a UI object asks of the layout group it is in: what its layout
// element sets, else what its own layout group needs, else nothing.
class LayoutUtility {
public:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    // The preferred size is never below the minimum.
    static Sizes GetSizes(const RectTransform& rect, RectTransform::Axis axis);
    static float GetMinSize(const RectTransform& rect, RectTransform::Axis axis) {
        return GetSizes(rect, axis).min;
    }
    static float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
        return GetSizes(rect, axis).preferred;
    }
    static float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
        return GetSizes(rect, axis).flexible;
    }
};

}  // namespace engine
