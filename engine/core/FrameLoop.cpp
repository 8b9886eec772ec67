/*
 * Advances the engine one frame per RunFrame call, in an order that later steps rely on: starts,
 * fixed steps, updates, destruction, drawing. The component phases first gather the active
 * components into _walk and then call a hook on them, so hooks may change the tree meanwhile.
 * Since RunStarts and RunPhase share that list, running a frame from inside a hook would clear it
 * under the outer walk.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

namespace engine {

FrameLoop::FrameLoop(std::unique_ptr<IClock> clock) : _clock(std::move(clock)) {}

void FrameLoop::RunFrame() {
    Runtime& runtime = Runtime::Current();
    Time& time = runtime.GetTime();
    time.BeginFrame(_clock->Tick());

    runtime.Scenes().ProcessLoads();
    RunStarts();
    runtime.Routines().RunFrameStartPhase();

    _fixedAccumulator += Time::DeltaTime();
    _fixedStepsLastFrame = 0;
    // Time left under one step carries over: with a step of 0.02 s and an empty accumulator, a
    // frame of 0.05 s runs two steps and keeps 0.01 s.
    while (_fixedAccumulator >= Time::FixedDeltaTime) {
        // Reached only when a sixth step is due: 0.2 s runs five steps and drops 0.1 s, while 0.11
        // s runs five and keeps 0.01 s.
        if (_fixedStepsLastFrame == MaxFixedStepsPerFrame) {
            _fixedAccumulator = 0;  // a slow frame must not snowball
            break;
        }
        _fixedAccumulator -= Time::FixedDeltaTime;
        ++_fixedStepsLastFrame;
        time.BeginFixedStep();
        RunPhase(Phase::Fixed);
    }
    time.EndFixedSteps();

    // Components added or enabled since the first pass are started here, because RunPhase skips
    // those not yet started.
    RunStarts();
    RunPhase(Phase::Update);
    runtime.Routines().RunFramePhase();
    RunPhase(Phase::Late);
    runtime.FlushDestroyed();
    runtime.Scenes().ProcessUnloads();

    Render.Invoke();

    runtime.Routines().RunEndOfFramePhase();
    runtime.FlushDestroyed();
    runtime.Scenes().ProcessUnloads();
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunFrame();
}

bool FrameLoop::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each frame and once more after the last, so a maxFrames of 0 still gives
        // an answer.
        if (predicate()) return true;
        RunFrame();
    }
    return predicate();
}

namespace {

// Lists parents before their children. An inactive node ends the descent, as nothing below it can
// be active.
void Collect(Node& node, std::vector<Component*>& out) {
    if (!node.ActiveInHierarchy()) return;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* component = node.ComponentAt(i);
        if (component->IsActiveAndEnabled()) out.push_back(component);
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        Collect(*node.Child(i), out);
}

}  // namespace

// Started components are gathered too, twice a frame, so RunStart itself has to tell whether there
// is anything to do.
void FrameLoop::RunStarts() {
    _walk.clear();
    Runtime::Current().Scenes().ForEachRoot([this](Node& root) { Collect(root, _walk); });
    // Nothing is freed before the end of the frame, so the pointers stay valid.
    for (Component* component : _walk)
        component->RunStart();
}

void FrameLoop::RunPhase(Phase phase) {
    _walk.clear();
    Runtime::Current().Scenes().ForEachRoot([this](Node& root) { Collect(root, _walk); });
    for (Component* component : _walk) {
        // Checked again because an earlier hook in this walk may have disabled the component.
        if (!component->IsActiveAndEnabled() || !component->_started) continue;
        switch (phase) {
            case Phase::Fixed:
                component->FixedUpdate();
                break;
            case Phase::Update:
                component->Update();
                break;
            case Phase::Late:
                component->LateUpdate();
                break;
        }
    }
}

}  // namespace engine
