/*
 * Owns a scene's root nodes: adopts them, finds them by name, wakes them on load and destroys
 * them.
 */
#include "engine/core/Scene.h"

#include <stdexcept>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    _roots.clear();
}

Node& Scene::AddRoot(std::string name) {
    return AddRoot(Node::Create(std::move(name)));
}

Node& Scene::AddRoot(std::unique_ptr<Node> node) {
    if (!node || node->_parent || node->_scene) {
        throw std::invalid_argument("AddRoot takes a node that belongs to nobody");
    }
    Node& root = *node;
    // Owned before it is woken, so code run by RefreshActive already finds it among the roots.
    _roots.push_back(std::move(node));
    root.SetScene(this);
    root.RefreshActive();
    return root;
}

Node* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name) return root.get();
    }
    return nullptr;
}

void Scene::SetLoaded(bool loaded) {
    _loaded = loaded;
    // Waking a root may add, move or destroy others, so a list of handles is walked and each is
    // checked again.
    std::vector<Handle<Node>> roots;
    for (const auto& root : _roots)
        roots.emplace_back(root.get());
    for (auto& root : roots) {
        if (root && root->GetScene() == this) root->RefreshActive();
    }
}

// Ends only once DestroyNow has taken each root out of `_roots`; reading the back afresh also
// covers roots added meanwhile.
void Scene::DestroyAll() {
    while (!_roots.empty())
        _roots.back()->DestroyNow();
}

}  // namespace engine
