#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// An object of a scene: a name, a tag, an active flag, a transform, the
// components it owns and the child nodes it owns. A node is active in the
// hierarchy only if it and all its parents are active and it belongs to a
// loaded scene; a node built outside any scene stays asleep until attached.
class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // A node that belongs to no scene yet (for building before attaching).
    static std::unique_ptr<Node> Create(std::string name = "Node");
    // Queues the node (or component) for destruction at the end of the frame.
    static void Destroy(Node& node);
    static void Destroy(Component& component);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyQueued() const { return _destroyQueued; }

    Node* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    Node* Child(size_t index) const { return _children.at(index).get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A new child at the end of the children.
    Node& AddChild(std::string name = "Node");
    // Adopts a node that belongs to nobody (from Create), keeping its local placement.
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves the node under a new parent (and into the parent's scene). With
    // worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(Node& parent, bool worldPositionStays = true);
    // Moves the node to the roots of its scene. A node of no scene has no roots to go to
    // and is refused (std::logic_error): take it out with Detach instead.
    void SetAsRoot(bool worldPositionStays = true);
    // Takes the node out of its parent or scene and hands it to the caller, asleep and
    // belonging to nobody, as one from Create; its local placement stays.
    std::unique_ptr<Node> Detach();
    bool IsChildOf(const Node& ancestor) const;
    // The first child (not deeper) with that name.
    Node* FindChild(std::string_view name) const;
    // The first node with that name in this subtree, this node included, depth first.
    Node* FindInChildren(std::string_view name);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Like GetComponents, without gathering them: for what runs every frame.
    template <typename T, typename Visit>
    void ForEachComponent(Visit visit) const;
    // Depth first, this node first; inactive nodes only with includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    template <typename T>
    T* GetComponentInParent();
    size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(size_t index) const { return _components.at(index).get(); }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class FrameLoop;
    friend class Runtime;

    Component& AttachComponent(std::unique_ptr<Component> component);
    // The component as a T, or null. One of exactly that class is told by its type alone,
    // before the walk through the bases that dynamic_cast takes: lookups run every frame. No
    // class derives from a final T, so for one its type alone also tells a miss.
    template <typename T>
    static T* As(Component* component) {
        if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component);
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    std::vector<Handle<Node>> ChildHandles() const;
    std::vector<Handle<Component>> ComponentHandles() const;
    // The list that owns this node: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<Node>>* Siblings() const;
    // Re-evaluates the active state of this subtree and runs the hooks that follow.
    void RefreshActive();
    void SetScene(Scene* scene);
    std::unique_ptr<Node> DetachFromOwner();
    // Moves the node under the parent, or to the roots of its scene for none.
    void MoveTo(Node* parent, bool worldPositionStays);
    void DestroyNow();
    void RemoveComponent(Component& component);

    std::string _name;
    std::string _tag;
    Transform _transform{*this};
    Node* _parent = nullptr;
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyQueued = false;
    bool _destroying = false;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T, typename... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* typed = As<T>(component.get()); typed && !component->_destroyed) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* typed = As<T>(component.get()); typed && !component->_destroyed) {
            found.push_back(typed);
        }
    }
    return found;
}

template <typename T, typename Visit>
void Node::ForEachComponent(Visit visit) const {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        if (auto* typed = As<T>(component); typed && !component->_destroyed) visit(*typed);
    }
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) return found;
    for (T* own : GetComponents<T>())
        found.push_back(own);
    for (const auto& child : _children) {
        for (T* deeper : child->GetComponentsInChildren<T>(includeInactive))
            found.push_back(deeper);
    }
    return found;
}

template <typename T>
T* Node::GetComponentInParent() {
    for (Node* node = this; node; node = node->_parent) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}

}  // namespace engine
