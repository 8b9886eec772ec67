#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

namespace engine {

// The progress of a scene load or unload, which completes over the next
// frames. Copies share the same operation; a routine can co_await it.
class SceneOperation {
public:
    float Progress() const { return _state->progress; }
    bool IsDone() const { return _state->done; }
    bool keepWaiting() const { return !_state->done; }
    // The loaded scene, once the load is done (empty for unloads and failures).
    Scene* GetScene() const { return _state->scene.Get(); }

private:
    friend class SceneManager;
    struct State {
        std::string name;
        bool single = false;
        bool unload = false;
        int stage = 0;
        float progress = 0;
        bool done = false;
        Handle<Scene> scene;
    };

    explicit SceneOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace engine
