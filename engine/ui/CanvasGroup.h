#pragma once

#include "engine/core/Component.h"

namespace engine {

class Node;

// Fades, disables or makes click-through everything below its node at once. Groups nest:
// alphas multiply, and a group that switches interaction or raycasts off does so for the
// groups below it, unless one of those ignores its parents.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // What the enabled groups on the node and above it make of it.
    static float AlphaAt(const Node& node);
    // The same, given what the groups make of the node's parent.
    static float AlphaAt(const Node& node, float parentAlpha);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
