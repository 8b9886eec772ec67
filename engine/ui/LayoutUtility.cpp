/*
 * Gathers a UI object's sizes along one axis in layers: zeros, then what its active layout group
 * calculates, then each value its active layout element sets.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, RectTransform::Axis axis) {
    Sizes sizes;
    const auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (group && group->IsActiveAndEnabled()) sizes = group->CalculateSizes(axis);
    const auto* element = rect.GetComponent<LayoutElement>();
    if (element && element->IsActiveAndEnabled()) {
        const bool horizontal = axis == RectTransform::Axis::Horizontal;
        const float min = horizontal ? element->MinWidth() : element->MinHeight();
        const float preferred = horizontal ? element->PreferredWidth() : element->PreferredHeight();
        const float flexible = horizontal ? element->FlexibleWidth() : element->FlexibleHeight();
        // Each value overrides on its own, and zero counts as set, so an element can cancel a
        // group's size.
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // Comes last because either layer may raise the minimum alone: minimum 80 with preferred 50
    // gives preferred 80.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

}  // namespace engine
