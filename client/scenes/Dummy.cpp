/*
 * Remembers the runner in the client context, so the search by name happens just while that slot
 * is empty.
 */
#include "client/scenes/Dummy.h"

#include "client/context/ClientContext.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

Dummy& Dummy::Instance() {
    if (!ClientContext::Instance<Dummy>()) {
        engine::Node* node = engine::SceneManager::Find(Name);
        if (!node) node = &engine::SceneManager::AddPersistentRoot(Name);
        // A node found by name may lack the component, which is then added.
        ClientContext::Instance<Dummy>() = node->GetComponent<Dummy>();
        if (!ClientContext::Instance<Dummy>())
            ClientContext::Instance<Dummy>() = &node->AddComponent<Dummy>();
    }
    return *ClientContext::Instance<Dummy>();
}
