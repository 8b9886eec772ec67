#pragma once

#include <cstdint>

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

    static inline engine::Event<> GameChanged;
    static inline engine::Event<> NameChanged;
    static inline engine::Event<> DeckChanged;
    static inline engine::Event<> LootChanged;
    static inline engine::Event<> OnboardingChanged;
    static inline engine::Event<> AvatarChanged;
    static inline engine::Event<> ValuesChanged;
    static inline engine::Event<> ChestsChanged;
    static inline engine::Event<> MarketChanged;
    static inline engine::Event<> QuestsChanged;

    static void ScheduleEvent(ChangeEvent e);
    // Makes sure the monitor's persistent object exists.
    static void Check();

protected:
    void LateUpdate() override;

private:
    static engine::Event<>& EventOf(int kind);

    static inline uint64_t _eventMask = 0;
    static inline engine::Handle<UdbMonitor> _instance;
};
