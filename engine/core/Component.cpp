/*
 * Drives a component's life from first activation to destruction, along with the routines it owns.
 * Refresh compares the node's activity and the enabled flag with what was last reported and calls
 * the hooks that close the gap. Routines started here are held in a list, while the scheduler
 * resumes and stops them. Routines lent to other components are tracked only weakly and stopped
 * when this component goes.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Log.h"

namespace engine {

Component::~Component() {
    // Frames of routines go first: their locals may still refer to this component.
    StopLentRoutines();
    _routines.clear();
}

Transform& Component::GetTransform() const {
    return _node->GetTransform();
}

Scene* Component::GetScene() const {
    return _node->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (_destroyed) return;
    // A hook may destroy this component, so the handle is tested after each one before any member
    // is touched again.
    const Handle<Component> self(this);
    if (_node->ActiveInHierarchy() && !_awoken) {
        _awoken = true;
        Awake();
        if (!self) return;
    }
    // Worked out after Awake, which may itself have changed the flag or the node's activity.
    const bool shouldBeEnabled = _enabled && _node->ActiveInHierarchy() && !_destroyed;
    if (shouldBeEnabled != _isActiveAndEnabled) {
        // Recorded before the hook runs: if OnEnable calls SetEnabled(false), the nested Refresh
        // sees true against false and calls OnDisable.
        _isActiveAndEnabled = shouldBeEnabled;
        if (shouldBeEnabled) {
            OnEnable();
        } else {
            OnDisable();
        }
        if (!self) return;
    }
    // Routines live while their node is active; disabling the component alone keeps them.
    if (!_node->ActiveInHierarchy() && !_routines.empty()) StopAllRoutines();
}

// Does nothing while the component is inactive, leaving Start for a later call.
void Component::RunStart() {
    if (_started || !_isActiveAndEnabled) return;
    _started = true;
    Start();
}

// OnDisable runs only if the component was enabled, and OnDestroy only if Awake has run. Routines
// started from OnDisable are still stopped below; from then on StartRoutine refuses.
void Component::DestroyNow() {
    if (_destroyed) return;
    const bool wasEnabled = _isActiveAndEnabled;
    _isActiveAndEnabled = false;
    if (wasEnabled) OnDisable();
    _destroyed = true;
    StopAllRoutines();
    StopLentRoutines();
    if (_awoken) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->ActiveInHierarchy() || _destroyed) {
        Log::Warning("Routine not started: the node \"" + _node->Name() + "\" is inactive");
        return {};
    }
    std::shared_ptr<RoutineState> state = routine.State();
    state->owner = this;
    if (!Scheduler::TieToSelf(state)) {
        Log::Warning("Routine not started on \"" + _node->Name() +
                     "\": the component it belongs to is gone");
        return {};
    }
    // Listed before its first resume, so that ReleaseRoutine and StopAllRoutines can find it while
    // it runs.
    _routines.push_back(std::move(routine));
    RoutineHandle handle(state);
    Runtime::Current().Routines().Resume(state);
    return handle;
}

void Component::ReleaseRoutine(const RoutineState& routine) {
    const auto it = std::find_if(_routines.begin(), _routines.end(), [&](const Routine& r) {
        return r && r.State().get() == &routine;
    });
    if (it == _routines.end()) return;
    // Destroying the frame can start or stop routines here: the list is whole again first.
    const Routine released = std::move(*it);
    _routines.erase(it);
}

void Component::StopRoutine(const RoutineHandle& routine) {
    const std::shared_ptr<RoutineState> state = routine.State();
    // A handle to another component's routine is ignored.
    if (!state || state->owner != this || state->dead) return;
    Runtime::Current().Routines().Stop(*state);
}

void Component::StopLentRoutines() {
    // The list is emptied first, so stopping a routine cannot change it under the loop.
    for (const auto& lent : std::exchange(_lentRoutines, {})) {
        const std::shared_ptr<RoutineState> state = lent.lock();
        // With no runtime left nothing resumes it any more.
        if (state && !state->dead && Runtime::Exists()) Runtime::Current().Routines().Stop(*state);
    }
}

void Component::StopAllRoutines() {
    std::vector<Routine> stopped;
    const Scheduler& scheduler = Runtime::Current().Routines();
    for (auto& routine : _routines) {
        // A routine that is executing cannot have its frame destroyed under it, so it is only
        // flagged and stays listed. If the second of three calls this, the first and third are
        // destroyed here.
        if (scheduler.IsExecuting(*routine.State())) {
            routine.State()->stopRequested = true;
        } else {
            stopped.push_back(std::move(routine));
        }
    }
    std::erase_if(_routines, [](const Routine& r) { return !r; });
    // Destroying a frame can run destructors that start or stop routines here: do it last.
    stopped.clear();
}

}  // namespace engine
