#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

class Node;
class Scene;
class Transform;

// Behaviour attached to a node. The engine calls the hooks: Awake once when
// the node is first active, OnEnable/OnDisable whenever the component starts
// or stops being active and enabled, Start before its first update, the
// update hooks every frame while active and enabled, OnDestroy when it goes.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *_node; }
    Transform& GetTransform() const;
    Scene* GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _isActiveAndEnabled; }

    template <typename T>
    T* GetComponent() const;

    // Runs the routine until its first wait; it then lives as long as this
    // component and its node stay active. Starting on an inactive node fails
    // (logged) and returns a handle that is not running.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();
    size_t RunningRoutineCount() const { return _routines.size(); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class FrameLoop;
    friend class Scheduler;
    friend class Runtime;

    // Brings the Awake/OnEnable/OnDisable state in line with the node and the enabled flag.
    void Refresh();
    void RunStart();
    void DestroyNow();
    void ReleaseRoutine(const RoutineState& routine);
    // Stops the routines started on other components that await a member routine of this one.
    void StopLentRoutines();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _isActiveAndEnabled = false;
    bool _destroyed = false;
    bool _destroyQueued = false;
    std::vector<Routine> _routines;
    // Member routines of this component that run for others (nested or started there).
    std::vector<std::weak_ptr<RoutineState>> _lentRoutines;
};

}  // namespace engine

// GetComponent is defined with Node, which needs this class complete first.
#include "engine/core/Node.h"
