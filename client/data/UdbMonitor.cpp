#include "client/data/UdbMonitor.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

void UdbMonitor::Check() {
    State& state = ClientContext::Get<State>();
    if (state.instance) return;
    state.eventMask = 0;  // anything pending belonged to a monitor that is gone
    state.instance =
        &engine::SceneManager::AddPersistentRoot("UdbMonitor").AddComponent<UdbMonitor>();
}

void UdbMonitor::ScheduleEvent(ChangeEvent e) {
    Check();
    ClientContext::Get<State>().eventMask |= uint64_t{1} << static_cast<int>(e);
}

void UdbMonitor::LateUpdate() {
    // Each kind is taken off the mask just before it is raised, so a handler that changes
    // a later kind gets it delivered in this pass. A change of a kind already delivered
    // stays pending for the next frame rather than being lost.
    State& state = ClientContext::Get<State>();
    for (int kind = 0; kind < static_cast<int>(ChangeEvent::_Count); ++kind) {
        const uint64_t bit = uint64_t{1} << kind;
        if ((state.eventMask & bit) == 0) continue;
        state.eventMask &= ~bit;
        state.events[static_cast<std::size_t>(kind)].Invoke();
    }
}
