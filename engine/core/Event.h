#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// A list of handlers called in subscription order. Each Subscribe returns a
// Subscription that unsubscribes when it is destroyed or reset. Handlers may
// subscribe and unsubscribe (themselves or others) while the event is being
// delivered: an unsubscribed handler is not called again, a new one is called
// from the next delivery on.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Exchanges the subscribers of two events; their subscriptions stay valid.
    void Swap(Event& other) noexcept { _state.swap(other._state); }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        _state->slots.push_back(slot);
        std::weak_ptr<State> state = _state;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([state, weakSlot] {
            if (auto s = weakSlot.lock()) s->live = false;
            if (auto st = state.lock()) st->Compact();
        });
    }

    void Invoke(Args... args) {
        const auto state = _state;  // a handler may destroy the event's owner
        ++state->delivering;
        const size_t count = state->slots.size();
        for (size_t i = 0; i < count && i < state->slots.size(); ++i) {
            const std::shared_ptr<Slot> slot = state->slots[i];
            if (slot->live) slot->handler(args...);
        }
        --state->delivering;
        state->Compact();
    }

    size_t SubscriberCount() const {
        size_t n = 0;
        for (const auto& slot : _state->slots)
            n += slot->live ? 1 : 0;
        return n;
    }

private:
    struct Slot {
        Handler handler;
        bool live;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int delivering = 0;

        void Compact() {
            if (delivering > 0) return;
            std::erase_if(slots, [](const auto& slot) { return !slot->live; });
        }
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
