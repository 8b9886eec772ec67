#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;

// A loaded scene: a named set of root nodes that load and unload together.
// Nodes of a scene that is still being built stay asleep until it is loaded.
class Scene : public Object {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    // The scene's place in the build order; -1 for the scene of persistent objects.
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    // A persistent scene survives single loads.
    bool Persistent() const { return _persistent; }
    void SetPersistent(bool persistent) { _persistent = persistent; }

    Node& AddRoot(std::string name = "Node");
    // Adopts a node that belongs to nobody (from Node::Create), keeping its local placement.
    Node& AddRoot(std::unique_ptr<Node> node);
    size_t RootCount() const { return _roots.size(); }
    Node* Root(size_t index) const { return _roots.at(index).get(); }
    Node* FindRoot(std::string_view name) const;

private:
    friend class Node;
    friend class SceneManager;

    void SetLoaded(bool loaded);
    void DestroyAll();

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    bool _persistent = false;
    std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace engine
