/*
 * Hands out one shared component: the remembered one, else one on a node of that name, else one on
 * a new persistent root.
 */
#include "client/scenes/Dummy.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

Dummy& Dummy::Instance() {
    if (!_instance) {
        engine::Node* node = engine::SceneManager::Find(Name);
        if (!node) node = &engine::SceneManager::AddPersistentRoot(Name);
        _instance = node->GetComponent<Dummy>();
        if (!_instance) _instance = &node->AddComponent<Dummy>();
    }
    return *_instance;
}
