/*
 * Sizes and places a group's children in a row or column, one axis at a time. LateUpdate starts at
 * the outermost of directly nested groups, and SetLayout places that group's children on both axes
 * before going down into the groups among them. Each axis runs either along the line, where
 * children share the space, or across it, where each child is fitted on its own. Sizes are
 * measured afresh from the children on each pass, and results are written straight to their
 * RectTransforms.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Node.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {

float& On(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

// Like a clamp, but the minimum wins when the bounds cross.
float ClampMinFirst(float value, float min, float max) {
    // With a minimum of 50 and a maximum of 30, a value of 40 gives 50; std::clamp has no defined
    // result for such bounds.
    if (value < min) return min;
    return value > max ? max : value;
}

// Anchors the child at its parent's top left and puts it `pos` in from that corner along
// the axis; with a size, also sizes it.
void SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float pos,
                       std::optional<float> size = std::nullopt) {
    // Anchors at a single point make the size delta the child's size.
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child.SizeDelta();
    if (size) On(sizeDelta, axis) = *size;
    child.SetSizeDelta(sizeDelta);
    const float length = On(sizeDelta, axis);
    Vector2 position = child.AnchoredPosition();
    // The position is that of the pivot, and y runs upwards from the top anchor, hence the minus
    // signs. A child 40 high with pivot 0.5, placed 10 in, gets y = -10 - 20 = -30.
    On(position, axis) = axis == RectTransform::Axis::Horizontal
                             ? pos + length * child.Pivot().x
                             : -pos - length * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

}  // namespace

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        const auto* element = child.GetComponent<LayoutElement>();
        // A disabled LayoutElement can't take its child out of the layout.
        if (element && element->IsActiveAndEnabled() && element->IgnoreLayout()) continue;
        children.push_back(rect);
    }
    return children;
}

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                 Axis axis) const {
    const bool horizontal = axis == Axis::Horizontal;
    LayoutUtility::Sizes sizes;
    if (horizontal ? _childControlWidth : _childControlHeight) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        // The group anchors its children at a point, where the size delta is the size.
        sizes.min = sizes.preferred = horizontal ? child.SizeDelta().x : child.SizeDelta().y;
    }
    if (horizontal ? _childForceExpandWidth : _childForceExpandHeight) {
        // Forced expansion gives at least one share of the spare space; a larger share of the
        // child's own stays.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::PaddingOnAxis(Axis axis) const {
    return axis == Axis::Horizontal ? _padding.Horizontal() : _padding.Vertical();
}

float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(Axis axis) const {
    // Relies on the alignment values running row by row from 0, three to a row: 5 is column 2 and
    // row 1, so 1 horizontally and 0.5 vertically.
    const int anchor = static_cast<int>(_childAlignment);
    return (axis == Axis::Horizontal ? anchor % 3 : anchor / 3) * 0.5f;
}

float HorizontalOrVerticalLayoutGroup::Size(Axis axis) const {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return 0;
    return axis == Axis::Horizontal ? rect->Width() : rect->Height();
}

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::CalculateSizes(Axis axis) const {
    const float padding = PaddingOnAxis(axis);
    LayoutUtility::Sizes total{padding, padding, 0};
    // True for a row's vertical axis and a column's horizontal one.
    const bool acrossTheLine = _vertical != (axis == Axis::Vertical);
    const auto children = LayoutChildren();
    for (const RectTransform* child : children) {
        const LayoutUtility::Sizes sizes = ChildSizes(*child, axis);
        if (acrossTheLine) {
            // Across the line the largest child decides, while along it the sizes add up.
            total.min = std::max(sizes.min + padding, total.min);
            total.preferred = std::max(sizes.preferred + padding, total.preferred);
            total.flexible = std::max(sizes.flexible, total.flexible);
        } else {
            total.min += sizes.min + _spacing;
            total.preferred += sizes.preferred + _spacing;
            total.flexible += sizes.flexible;
        }
    }
    if (!acrossTheLine && !children.empty()) {
        // The loop adds a gap after each child, one too many: three children of 50 with spacing 10
        // come to 180, less 10 is 170.
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    // Keeps preferred from falling below the minimum, which the division in SetChildrenAlongAxis
    // relies on.
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

float HorizontalOrVerticalLayoutGroup::StartOffset(Axis axis,
                                                   float requiredSpaceWithoutPadding) const {
    // In 200 with 10 of padding on each side, content of 100 leaves 80; centred, it starts at 10 +
    // 40 = 50. When the content is too large the surplus is negative, and centring lets it stick
    // out on both sides.
    const float surplus = Size(axis) - (requiredSpaceWithoutPadding + PaddingOnAxis(axis));
    const float start = axis == Axis::Horizontal ? _padding.left : _padding.top;
    return start + surplus * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    const float size = Size(axis);
    const bool controlSize = axis == Axis::Horizontal ? _childControlWidth : _childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const auto children = LayoutChildren();
    const auto length = [axis](const RectTransform& child) {
        return axis == Axis::Horizontal ? child.SizeDelta().x : child.SizeDelta().y;
    };

    if (_vertical != (axis == Axis::Vertical)) {
        const float innerSize = size - PaddingOnAxis(axis);
        for (RectTransform* child : children) {
            const LayoutUtility::Sizes sizes = ChildSizes(*child, axis);
            // A flexible child fills the space inside the padding, others stop at their preferred
            // size. The minimum holds even where it's larger than the group.
            const float required =
                ClampMinFirst(innerSize, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within the space it would have been
                // given.
                SetChildAlongAxis(*child, axis, start + (required - length(*child)) * alignment);
            }
        }
        return;
    }

    const LayoutUtility::Sizes total = CalculateSizes(axis);
    float pos = axis == Axis::Horizontal ? _padding.left : _padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nobody to take the spare space, the line keeps its preferred length and is aligned
        // as a block.
        if (total.flexible == 0) {
            pos = StartOffset(axis, total.preferred - PaddingOnAxis(axis));
        } else if (total.flexible > 0) {
            // With 100 to spare and shares of 1 and 3, the multiplier is 25 and the children grow
            // by 25 and 75.
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minToPreferred = 0;
    if (total.min != total.preferred) {
        // Shrinks all children by the same fraction: in 150, between a minimum of 100 and a
        // preferred 200, each ends halfway. Below the minimum it stays at 0 and the line
        // overflows. The test above avoids dividing by zero.
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const LayoutUtility::Sizes sizes = ChildSizes(*child, axis);
        const float childSize = std::lerp(sizes.min, sizes.preferred, minToPreferred) +
                                sizes.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(*child, axis, pos + (childSize - length(*child)) * alignment);
        }
        // Moves on by the place given, not by the child's own length, so children that keep their
        // size don't shift the ones after them.
        pos += childSize + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Both axes come before the descent, because a nested group reads its own rectangle to share
    // out its space.
    SetChildrenAlongAxis(Axis::Horizontal);
    SetChildrenAlongAxis(Axis::Vertical);
    for (RectTransform* child : LayoutChildren()) {
        auto* group = child->GetComponent<HorizontalOrVerticalLayoutGroup>();
        if (group && group->IsActiveAndEnabled()) group->SetLayout();
    }
}

void HorizontalOrVerticalLayoutGroup::LateUpdate() {
    // A group inside another is laid out by the outer one, after it has been sized.
    const Node* parent = GetNode().Parent();
    const auto* outer = parent ? parent->GetComponent<HorizontalOrVerticalLayoutGroup>() : nullptr;
    // Only the direct parent is asked: below a plain node or a disabled group, this group starts
    // its own pass.
    if (outer && outer->IsActiveAndEnabled()) return;
    SetLayout();
}

}  // namespace engine
