#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

// A UI object's rectangle in its parent's: each edge is its anchor (a fraction of the parent's
// rectangle) plus an offset. The node's transform is kept at the pivot, so children and
// sprites follow, and a move made through the transform moves the anchored position.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition();
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);

    // The bottom-left and top-right edges relative to their anchors.
    Vector2 OffsetMin();
    Vector2 OffsetMax();
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in the node's own space, the pivot at (0, 0).
    Rect GetRect() const;
    // What GetRect() would be inside a parent with that rectangle.
    Rect RectWithin(const Rect& parentRect) const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    // Sets the size along one axis, leaving the anchors where they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point falls inside the rectangle, its depth aside.
    bool ContainsWorldPoint(Vector3 world) const;

    // The parent's rectangle, an empty one without it.
    Rect ParentRect() const;
    // Puts the node's transform (and those below) where the rectangles say.
    void ApplyLayout();

protected:
    void Awake() override { ApplyLayout(); }

private:
    // Lays out the node in a parent with that rectangle, and its subtree in its own.
    void ApplyLayout(const Rect& parentRect);
    // The parent's rectangle component, looked up again only when the parent changed or the
    // one found is gone: rectangles are asked for every frame.
    const RectTransform* ParentRectTransform() const;
    // Takes a move made through the transform since the last layout into the anchored position.
    void AdoptTransformMove();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchoredPosition;
    bool _placed = false;
    Vector2 _placedPosition;
    mutable const Node* _parentSeen = nullptr;
    mutable Handle<RectTransform> _parentRect;
};

}  // namespace engine
