#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Node;

// A node's placement: position, rotation and scale relative to its parent,
// and their conversions to and from world space.
class Transform {
public:
    explicit Transform(Node& node) : _node(node) {}

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);

    Vector3 Position() const;
    Quaternion Rotation() const;
    // The world scale as far as a scale can describe it (exact without rotated, non-uniform
    // parents).
    Vector3 LossyScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    // Like a point, but without the translation: rotation and scale only.
    Vector3 TransformVector(Vector3 local) const;

    // Set whenever this transform or one of its parents moves; cleared by whoever watches it.
    bool HasChanged() const { return _hasChanged; }
    void SetHasChanged(bool value) { _hasChanged = value; }

private:
    friend class Node;
    const Transform* ParentTransform() const;
    void MarkChanged();

    Node& _node;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    bool _hasChanged = true;
};

}  // namespace engine
