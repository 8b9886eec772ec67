#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;

// A named recipe for a subtree ("prefab"): a function that fills a fresh
// root node with components and children. Instances are told apart from
// their template by identity, which is what pools key on.
class Template {
public:
    using BuildFunction = std::function<void(Node&)>;

    Template(std::string name, BuildFunction build);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return _name; }

    // Builds an instance named after the template. It wakes (Awake, OnEnable)
    // once it is attached to an active parent, or to the active scene when the
    // parent is none: after the whole subtree is built.
    Node& Instantiate(Node* parent = nullptr, bool worldPositionStays = false) const;
    // Builds an instance that belongs to nobody yet.
    std::unique_ptr<Node> Build() const;

private:
    std::string _name;
    BuildFunction _build;
};

}  // namespace engine
