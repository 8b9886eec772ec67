#include "client/data/UdbMonitor.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

void UdbMonitor::Check() {
    if (_instance) return;
    _eventMask = 0;  // anything pending belonged to a monitor that is gone
    _instance = &engine::SceneManager::AddPersistentRoot("UdbMonitor").AddComponent<UdbMonitor>();
}

void UdbMonitor::ScheduleEvent(ChangeEvent e) {
    Check();
    _eventMask |= uint64_t{1} << static_cast<int>(e);
}

engine::Event<>& UdbMonitor::EventOf(int kind) {
    static engine::Event<>* const events[] = {
        &GameChanged,   &NameChanged,   &DeckChanged,   &LootChanged,   &OnboardingChanged,
        &AvatarChanged, &ValuesChanged, &ChestsChanged, &MarketChanged, &QuestsChanged};
    return *events[kind];
}

void UdbMonitor::LateUpdate() {
    // Each kind is taken off the mask just before it is raised, so a handler that changes
    // a later kind gets it delivered in this pass. A change of a kind already delivered
    // stays pending for the next frame rather than being lost.
    for (int kind = 0; kind < static_cast<int>(ChangeEvent::_Count); ++kind) {
        const uint64_t bit = uint64_t{1} << kind;
        if ((_eventMask & bit) == 0) continue;
        _eventMask &= ~bit;
        EventOf(kind).Invoke();
    }
}
