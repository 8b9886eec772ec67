#pragma once

#include <functional>
#include <utility>

namespace engine {

// Ownership of one event subscription: the handler stays subscribed exactly as
// long as this object lives (or until Reset). Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept
        : _unsubscribe(std::exchange(other._unsubscribe, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto unsubscribe = std::exchange(_unsubscribe, {})) unsubscribe();
    }
    bool Active() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

}  // namespace engine
