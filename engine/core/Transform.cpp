/*
 * Works out world placement on demand by walking up the parent chain; no world value is stored.
 * Setters write the local value and then flag the whole subtree. The world setters first convert
 * into the parent's space and then go through the local setters, so they flag it too.
 */
#include "engine/core/Transform.h"

#include "engine/core/Node.h"

namespace engine {

namespace {

// An axis divided by zero gives 0, so a point flattened by a zero scale still maps back to a
// finite local point.
Vector3 Divide(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

const Transform* Transform::ParentTransform() const {
    const Node* parent = _node.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Descends even where the flag is already set, because a child's flag can be cleared on its own.
void Transform::MarkChanged() {
    _hasChanged = true;
    for (size_t i = 0; i < _node.ChildCount(); ++i)
        _node.Child(i)->GetTransform().MarkChanged();
}

void Transform::SetLocalPosition(Vector3 value) {
    _localPosition = value;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion value) {
    _localRotation = value;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 value) {
    _localScale = value;
    MarkChanged();
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LossyScale().Scale(_localScale) : _localScale;
}

void Transform::SetPosition(Vector3 value) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value) {
    const Transform* parent = ParentTransform();
    // Since world = parent * local, the parent's inverse must stand on the left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * value : value);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return TransformVector(local) + Position();
}

Vector3 Transform::TransformVector(Vector3 local) const {
    // Scale comes before rotation: with scale 2 and a quarter turn about z, (1, 0, 0) becomes (2,
    // 0, 0), then (0, 2, 0).
    Vector3 v = _localRotation * local.Scale(_localScale);
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformVector(v) : v;
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return Rotation() * local;
}

// Undoes TransformPoint from the root down, at each level removing position, then rotation, then
// scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Divide(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

}  // namespace engine
