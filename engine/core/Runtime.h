#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Handle.h"
#include "engine/core/IClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class Node;

// Everything the engine keeps for one run of the game: the frame loop, time,
// the routine scheduler, the scenes and the queue of objects to destroy.
// Exactly one exists at a time (the game makes one in main, each test its
// own); the static facades (Time, SceneManager) reach it through Current().
class Runtime {
public:
    explicit Runtime(std::unique_ptr<IClock> clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() {
        if (!_current) NoRuntime();
        return *_current;
    }
    static bool Exists() { return _current != nullptr; }

    FrameLoop& Loop() { return _loop; }
    Time& GetTime() { return _time; }
    Scheduler& Routines() { return _scheduler; }
    SceneManager& Scenes() { return _scenes; }

    // Set while the game shuts down; objects are then destroyed outright.
    bool IsQuitting() const { return _quitting; }
    void SetQuitting() { _quitting = true; }

    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void FlushDestroyed();

private:
    [[noreturn]] static void NoRuntime();

    static inline Runtime* _current = nullptr;
    Time _time;
    Scheduler _scheduler{_time};
    SceneManager _scenes;
    FrameLoop _loop;
    bool _quitting = false;
    std::vector<Handle<Node>> _nodesToDestroy;
    std::vector<Handle<Component>> _componentsToDestroy;
};

}  // namespace engine
