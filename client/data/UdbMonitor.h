#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "client/context/ClientContext.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

// Turns changes of the user data into events delivered once per frame, after every
// update, always in the order of ChangeEvent: a burst of changes reaches each subscriber
// once per kind, and it sees the data complete.
class UdbMonitor final : public engine::Component {
public:
    enum class ChangeEvent : int32_t {
        Game = 0,
        Name = 1,
        Deck = 2,
        Loot = 3,
        Onboarding = 4,
        Avatar = 5,
        Values = 6,
        Chests = 7,
        Market = 8,
        Quests = 9,
        _Count = 10
    };

    static engine::Event<>& GameChanged() { return EventOf(ChangeEvent::Game); }
    static engine::Event<>& NameChanged() { return EventOf(ChangeEvent::Name); }
    static engine::Event<>& DeckChanged() { return EventOf(ChangeEvent::Deck); }
    static engine::Event<>& LootChanged() { return EventOf(ChangeEvent::Loot); }
    static engine::Event<>& OnboardingChanged() { return EventOf(ChangeEvent::Onboarding); }
    static engine::Event<>& AvatarChanged() { return EventOf(ChangeEvent::Avatar); }
    static engine::Event<>& ValuesChanged() { return EventOf(ChangeEvent::Values); }
    static engine::Event<>& ChestsChanged() { return EventOf(ChangeEvent::Chests); }
    static engine::Event<>& MarketChanged() { return EventOf(ChangeEvent::Market); }
    static engine::Event<>& QuestsChanged() { return EventOf(ChangeEvent::Quests); }

    static void ScheduleEvent(ChangeEvent e);
    // Makes sure the monitor's persistent object exists.
    static void Check();

protected:
    void LateUpdate() override;

private:
    // The events, the kinds pending and the monitor's object, in the client context.
    struct State {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        std::array<engine::Event<>, static_cast<std::size_t>(ChangeEvent::_Count)> events;
        uint64_t eventMask = 0;
        engine::Handle<UdbMonitor> instance;
    };

    static engine::Event<>& EventOf(ChangeEvent kind) {
        return ClientContext::Get<State>().events[static_cast<std::size_t>(kind)];
    }
};
