/*
 * Turns anchors, pivot, size delta and anchored position into the transform's local position,
 * while the rectangle itself is computed on demand from the parent's. Setters first take in any
 * move made directly on the transform, then change their field, then call ApplyLayout, which
 * places this node and passes its rectangle down to the children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"

namespace engine {

namespace {

Vector2 Times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

float& On(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace

Vector2 RectTransform::AnchoredPosition() {
    AdoptTransformMove();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SetAnchors(value, _anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SetAnchors(_anchorMin, value);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    AdoptTransformMove();
    _anchorMin = min;
    _anchorMax = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 value) {
    AdoptTransformMove();
    _pivot = value;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    AdoptTransformMove();
    _sizeDelta = value;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Must come before the assignment: adopted later, inside ApplyLayout, an outside move would be
    // added to the new value.
    AdoptTransformMove();
    _anchoredPosition = value;
    ApplyLayout();
}

Vector2 RectTransform::OffsetMin() {
    return AnchoredPosition() - Times(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() {
    return AnchoredPosition() + Times(_sizeDelta, Vector2(1, 1) - _pivot);
}

// Moves the lower left corner and keeps the upper right: with size 100, pivot 0.5 and position 0,
// setting -30 shifts by 20, giving size 80 and position 10, so the far edge stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - OffsetMin();
    _sizeDelta -= shift;
    _anchoredPosition += Times(shift, Vector2(1, 1) - _pivot);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - OffsetMax();
    _sizeDelta += shift;
    _anchoredPosition += Times(shift, _pivot);
    ApplyLayout();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parentRect = ParentRectTransform();
    return parentRect ? parentRect->GetRect() : Rect{};
}

const RectTransform* RectTransform::ParentRectTransform() const {
    const Node* parent = GetNode().Parent();
    // Looks the component up again when the parent changes or the handle is empty, so one added to
    // the same parent later is still found.
    if (parent != _parentSeen || !_parentRect) {
        _parentSeen = parent;
        _parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    return _parentRect.Get();
}

Rect RectTransform::GetRect() const {
    return RectWithin(ParentRect());
}

// The rectangle in local space, with the pivot at the origin: a parent 400 wide, anchors 0 to 1,
// size delta -20 and pivot 0.5 give width 380 from x -190.
Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vector2 size = Times(parentRect.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    const Vector2 min = -Times(_pivot, size);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().Size();
    Vector2 spread = _anchorMax - _anchorMin;
    AdoptTransformMove();
    // Solves RectWithin for the delta: size 250 in a parent of 400 with a spread of 0.5 needs 50.
    On(_sizeDelta, axis) = size - On(parentSize, axis) * On(spread, axis);
    ApplyLayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.y + r.height}),
            t.TransformPoint({r.x + r.width, r.y + r.height}),
            t.TransformPoint({r.x + r.width, r.y})};
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
    return GetRect().Contains(GetTransform().InverseTransformPoint(world).XY());
}

void RectTransform::AdoptTransformMove() {
    // Before the first layout there is no placed position to compare with.
    if (!_placed) return;
    const Vector2 now = GetTransform().LocalPosition().XY();
    if (now != _placedPosition) {
        // Placed at 100 and found at 130, the anchored position grows by 30, so the next layout
        // keeps the move. Recording the new place stops it from counting twice.
        _anchoredPosition += now - _placedPosition;
        _placedPosition = now;
    }
}

void RectTransform::ApplyLayout() {
    ApplyLayout(ParentRect());
}

void RectTransform::ApplyLayout(const Rect& parent) {
    AdoptTransformMove();
    // The reference point lies between the anchors at the pivot's share: anchors 0.2 and 0.6 with
    // pivot 0.5 give 0.4.
    const Vector2 anchor = _anchorMin + Times(_anchorMax - _anchorMin, _pivot);
    const Vector2 position = parent.Position() + Times(parent.Size(), anchor) + _anchoredPosition;
    Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    // Depth is not part of the layout, so z is carried over.
    if (local.XY() != position) transform.SetLocalPosition({position.x, position.y, local.z});
    _placed = true;
    _placedPosition = position;
    const Rect own = RectWithin(parent);
    Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        // A child without this component ends the pass for its branch.
        if (auto* child = node.Child(i)->GetComponent<RectTransform>()) child->ApplyLayout(own);
    }
}

}  // namespace engine
