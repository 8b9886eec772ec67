#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Lines up the active children of its rectangle in a row or a column, inside the padding and
// with spacing between them, sizing them from their layout sizes if asked; what they do not
// fill is placed by the child alignment. Lays out once per frame, after the updates.
class HorizontalOrVerticalLayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { _childControlWidth = value; }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { _childControlHeight = value; }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }

    // What the group needs along the axis: its children, spacing and padding.
    LayoutUtility::Sizes CalculateSizes(RectTransform::Axis axis) const;
    // Sizes and places the children now, and the groups inside them after.
    void SetLayout();

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    void LateUpdate() override;

private:
    using Axis = RectTransform::Axis;

    std::vector<RectTransform*> LayoutChildren() const;
    LayoutUtility::Sizes ChildSizes(const RectTransform& child, Axis axis) const;
    void SetChildrenAlongAxis(Axis axis);
    float StartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(Axis axis) const;
    float PaddingOnAxis(Axis axis) const;
    float Size(Axis axis) const;

    bool _vertical;
    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

}  // namespace engine
