/*
 * Keeps a tree of nodes whose owning lists, parent and scene pointers and cached active flags have
 * to change together. A node is owned by its parent's children or its scene's roots; a move takes
 * the owning pointer from one list to another, passes the scene down and ends in RefreshActive,
 * which lets components react. Those reactions may destroy or move nodes, so the walks here go
 * over handles and check them after each call. Destroy only queues, and DestroyNow does the
 * teardown.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

// Left to themselves, members are destroyed in reverse order of declaration, which would free the
// components before the children.
Node::~Node() {
    // Children first, then components, so that nothing outlives what it hangs on.
    _children.clear();
    _components.clear();
}

std::unique_ptr<Node> Node::Create(std::string name) {
    return std::make_unique<Node>(std::move(name));
}

void Node::Destroy(Node& node) {
    Runtime::Current().QueueDestroy(node);
}

void Node::Destroy(Component& component) {
    Runtime::Current().QueueDestroy(component);
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // A child reads its parent's cached flag, so the parent has to be refreshed first. A root
    // depends on its scene being loaded, and a node with neither parent nor scene is inactive.
    const bool active = _activeSelf && !_destroying &&
                        (_parent ? _parent->_activeInHierarchy : _scene && _scene->IsLoaded());
    // Descendants depend on this node only through the flag, so when it stays the same the whole
    // subtree can be skipped.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    const Handle<Node> self(this);
    // Hooks may add, remove or reparent anything: walk over handles taken first.
    for (auto& component : ComponentHandles()) {
        if (component) component->Refresh();
        // A hook may have destroyed this node or switched it back. In the second case the nested
        // call has already updated the subtree, and going on would repeat work for an outdated
        // state.
        if (!self || _activeInHierarchy != active) return;
    }
    for (auto& child : ChildHandles()) {
        // A child that a hook moved elsewhere was refreshed by that move.
        if (child && child->_parent == this) child->RefreshActive();
        if (!self || _activeInHierarchy != active) return;
    }
}

std::vector<Handle<Node>> Node::ChildHandles() const {
    std::vector<Handle<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

std::vector<Handle<Component>> Node::ComponentHandles() const {
    std::vector<Handle<Component>> components;
    components.reserve(_components.size());
    for (const auto& component : _components)
        components.emplace_back(component.get());
    return components;
}

// Null for a node that belongs to nobody.
std::vector<std::unique_ptr<Node>>* Node::Siblings() const {
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

// Also 0 for a node without an owner, so 0 alone does not prove that it is first in a list.
int Node::SiblingIndex() const {
    if (const auto* siblings = Siblings()) {
        for (size_t i = 0; i < siblings->size(); ++i) {
            if ((*siblings)[i].get() == this) return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const int current = SiblingIndex();
    // The target is the position in the finished list: moving A to 1 in A, B, C first leaves B, C
    // and then gives B, A, C. Out of range values go to the nearest end.
    const int target = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    auto self = std::move((*siblings)[current]);
    siblings->erase(siblings->begin() + current);
    siblings->insert(siblings->begin() + target, std::move(self));
}

Node& Node::AddChild(std::string name) {
    return AddChild(Create(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    if (!child || child->_parent || child->_scene) {
        throw std::invalid_argument("AddChild takes a node that belongs to nobody");
    }
    Node& node = *child;
    node._parent = this;
    _children.push_back(std::move(child));
    // Scene and transform are settled before RefreshActive, so that hooks see the node in its new
    // place.
    node.SetScene(_scene);
    node._transform.MarkChanged();
    node.RefreshActive();
    return node;
}

// Clears _parent but leaves _scene, which MoveTo still needs. The caller must hold on to the
// result, or the node is freed with it.
std::unique_ptr<Node> Node::DetachFromOwner() {
    auto* siblings = Siblings();
    if (!siblings) return nullptr;
    const auto it = std::find_if(siblings->begin(), siblings->end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings->erase(it);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, bool worldPositionStays) {
    if (&parent == _parent) return;
    // Such a move would make the node own itself through its own subtree, cut off from the scene.
    if (&parent == this || parent.IsChildOf(*this)) {
        throw std::invalid_argument("a node cannot become a child of itself or of its children");
    }
    MoveTo(&parent, worldPositionStays);
}

void Node::SetAsRoot(bool worldPositionStays) {
    if (!_scene) {
        throw std::logic_error("the node \"" + _name +
                               "\" belongs to no scene and has no roots to move to");
    }
    if (!_parent) return;
    MoveTo(nullptr, worldPositionStays);
}

std::unique_ptr<Node> Node::Detach() {
    std::unique_ptr<Node> self = DetachFromOwner();
    if (!self) throw std::logic_error("the node \"" + _name + "\" already belongs to nobody");
    // With no parent and no scene left, RefreshActive below finds the node inactive and puts the
    // subtree to sleep while self still owns it.
    SetScene(nullptr);
    _transform.MarkChanged();
    RefreshActive();
    return self;
}

void Node::MoveTo(Node* parent, bool worldPositionStays) {
    // World values depend on the parent, so they are read before the node leaves it.
    const Vector3 position = _transform.Position();
    const Quaternion rotation = _transform.Rotation();
    const Vector3 scale = _transform.LossyScale();

    std::unique_ptr<Node> self = DetachFromOwner();
    if (!self) {
        throw std::logic_error("the node \"" + _name +
                               "\" belongs to nobody: add it with AddChild or AddRoot");
    }
    Scene* scene = parent ? parent->_scene : _scene;
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else {
        scene->_roots.push_back(std::move(self));
    }
    SetScene(scene);
    if (worldPositionStays) {
        _transform.SetRotation(rotation);
        _transform.SetPosition(position);
        // Local scale is the world scale divided by the parent's, per axis: 6 under a parent of 2
        // becomes 3. An axis the parent scales to 0 gets 0 instead of a division by zero.
        const Vector3 parentScale = parent ? parent->_transform.LossyScale() : Vector3::One();
        _transform.SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : 0,
                                  parentScale.y != 0 ? scale.y / parentScale.y : 0,
                                  parentScale.z != 0 ? scale.z / parentScale.z : 0});
    } else {
        // The local values stay the same, but the world placement they lead to is now a different
        // one.
        _transform.MarkChanged();
    }
    RefreshActive();
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = _parent; node; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::FindInChildren(std::string_view name) {
    if (_name == name) return this;
    for (const auto& child : _children) {
        if (Node* found = child->FindInChildren(name)) return found;
    }
    return nullptr;
}

void Node::SetScene(Scene* scene) {
    _scene = scene;
    for (auto& child : _children)
        child->SetScene(scene);
}

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._node = this;
    _components.push_back(std::move(component));
    // Comes last, since hooks it triggers may look up the node or find this component in its list.
    added.Refresh();
    return added;
}

// Erasing the owning pointer frees the component, so the reference passed in is dead afterwards.
void Node::RemoveComponent(Component& component) {
    std::erase_if(_components, [&](const auto& c) { return c.get() == &component; });
}

void Node::DestroyNow() {
    const Handle<Node> self(this);
    // Never reset, so a hook that calls SetActive(true) during the teardown cannot wake the node
    // again.
    _destroying = true;
    RefreshActive();  // OnDisable everywhere below
    if (!self) return;
    // Each child takes itself out of _children as it goes, which would upset a walk over the list
    // itself.
    for (auto& child : ChildHandles()) {
        if (child) child->DestroyNow();
    }
    for (auto& component : ComponentHandles()) {
        if (component) component->DestroyNow();
    }
    if (!self) return;
    DetachFromOwner();  // and freed with the owning pointer it returns
}

}  // namespace engine
