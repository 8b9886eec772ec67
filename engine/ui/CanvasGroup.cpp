/*
 * Works out what the enabled canvas groups on a node and its ancestors leave of its alpha,
 * interaction and raycasts. Nothing is cached: each query climbs the tree, except the alpha form
 * that is handed the parent's result.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

namespace {

// Calls visit(group) for each group that counts for the node, nearest first; visit returns
// false to stop.
template <typename Visit>
void ForEachGroup(const Node& node, Visit visit) {
    bool goOn = true;
    for (const Node* n = &node; n && goOn; n = n->Parent()) {
        n->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            // ForEachComponent runs on through the node's other groups, so goOn is tested here as
            // well as in the loop. A group that ignores its parents is itself still counted.
            if (goOn && group.IsActiveAndEnabled())
                goOn = visit(group) && !group.IgnoreParentGroups();
        });
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const Node& node) {
    const Node* parent = node.Parent();
    return AlphaAt(node, parent ? AlphaAt(*parent) : 1);
}

float CanvasGroup::AlphaAt(const Node& node, float parentAlpha) {
    float alpha = 1;
    bool ignoresParents = false;
    node.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (ignoresParents || !group.IsActiveAndEnabled()) return;
        alpha *= group.Alpha();
        ignoresParents = group.IgnoreParentGroups();
    });
    // An alpha of 0.5 under 0.5 gives 0.25, or 0.5 if the group ignores its parents.
    return ignoresParents ? alpha : alpha * parentAlpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool interactable = true;
    ForEachGroup(node,
                 [&](const CanvasGroup& group) { return interactable = group.Interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool blocks = true;
    ForEachGroup(node, [&](const CanvasGroup& group) { return blocks = group.BlocksRaycasts(); });
    return blocks;
}

}  // namespace engine
