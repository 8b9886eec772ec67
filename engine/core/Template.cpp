/*
 * Builds a node tree unattached, then hands it to a parent or to the active scene.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

namespace engine {

Template::Template(std::string name, BuildFunction build)
    : _name(std::move(name)), _build(std::move(build)) {}

std::unique_ptr<Node> Template::Build() const {
    auto node = Node::Create(_name);
    _build(*node);
    return node;
}

Node& Template::Instantiate(Node* parent, bool worldPositionStays) const {
    if (parent) {
        Node& child = parent->AddChild(Build());
        if (worldPositionStays) {
            // The built placement is meant in world space: convert it into the parent's.
            Transform& t = child.GetTransform();
            const Vector3 position = t.LocalPosition();
            const Quaternion rotation = t.LocalRotation();
            // Both local values were read first because these setters overwrite them. Under an
            // unrotated, unscaled parent at x = 10, a built x of 3 ends as local -7, world 3.
            t.SetRotation(rotation);
            t.SetPosition(position);
        }
        return child;
    }
    Scene* scene = SceneManager::ActiveScene();
    // Checked before Build, so a failure here runs no builder code.
    if (!scene) throw std::logic_error("Instantiate with no parent needs an active scene");
    return scene->AddRoot(Build());
}

}  // namespace engine
