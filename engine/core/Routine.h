#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/RoutineState.h"

namespace engine {

class Component;
class Routine;

// Anything a routine can wait on by polling it once per frame.
template <typename T>
concept WaitCondition = requires(T& t) {
    { t.keepWaiting() } -> std::convertible_to<bool>;
};

namespace routine_detail {

// Registers the awaiting routine with the scheduler for the given kind of wait.
void Suspend(RoutineState& state, RoutineState::WaitKind kind);
void Bind(RoutineState& state, const Component& self);
void StartChild(RoutineState& parent, const std::shared_ptr<RoutineState>& child);
void Finish(RoutineState& state);
double Now(RoutineState::WaitKind kind);

struct SimpleAwaiter {
    explicit SimpleAwaiter(RoutineState::WaitKind kind_, double until_ = 0,
                           std::function<bool()> keepWaiting_ = {}, bool ready_ = false)
        : kind(kind_), until(until_), keepWaiting(std::move(keepWaiting_)), ready(ready_) {}

    RoutineState::WaitKind kind;
    double until;
    std::function<bool()> keepWaiting;
    bool ready;

    bool await_ready() const noexcept { return ready; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        RoutineState& state = *h.promise().state;
        state.waitUntil = until;
        state.keepWaiting = std::move(keepWaiting);
        Suspend(state, kind);
    }
    void await_resume() const noexcept {}
};

template <typename T>
struct ConditionAwaiter {
    T condition;  // a reference for lvalues, the object itself for temporaries

    bool await_ready() { return !condition.keepWaiting(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        RoutineState& state = *h.promise().state;
        auto* target = &condition;
        state.keepWaiting = [target] { return static_cast<bool>(target->keepWaiting()); };
        Suspend(state, RoutineState::WaitKind::Condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace routine_detail

// A resumable routine (a C++20 coroutine). A routine is started on a component
// with Component::StartRoutine and dies with it; inside a routine, co_await
// one of the waits (NextFrame(), Seconds(0.5f), WaitUntil(...)), any object
// with keepWaiting(), or another Routine, which then runs nested and is
// resumed first. A member routine of a component (or a routine whose first
// parameter is a component) also dies with that component, wherever it runs:
// when it goes, the routine started on the other component that awaits it
// is stopped with it.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        promise_type() { state->frame = std::coroutine_handle<promise_type>::from_promise(*this); }
        // Called with the object of a member routine (or the first parameter) and the others.
        template <typename Self, typename... Args>
        requires std::is_base_of_v<Component, Self>
        explicit promise_type(Self& self, Args&...) : promise_type() {
            routine_detail::Bind(*state, self);
        }
        ~promise_type() {
            state->dead = true;
            state->frame = {};
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() const noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    routine_detail::Finish(*h.promise().state);
                }
                void await_resume() const noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { state->error = std::current_exception(); }

        routine_detail::SimpleAwaiter await_transform(routine_detail::SimpleAwaiter a) { return a; }
        auto await_transform(Routine&& child);
        template <typename T>
        requires WaitCondition<std::remove_reference_t<T>>
        auto await_transform(T&& condition) {
            return routine_detail::ConditionAwaiter<T>{std::forward<T>(condition)};
        }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_frame) _frame.destroy();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }
    const std::shared_ptr<RoutineState>& State() const { return _frame.promise().state; }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

inline auto Routine::promise_type::await_transform(Routine&& child) {
    struct ChildAwaiter {
        Routine child;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<promise_type> h) {
            routine_detail::StartChild(*h.promise().state, child.State());
        }
        void await_resume() const {
            if (child.State()->error) std::rethrow_exception(child.State()->error);
        }
    };
    return ChildAwaiter{std::move(child)};
}

// Resumes the routine in the next frame.
inline routine_detail::SimpleAwaiter NextFrame() {
    return routine_detail::SimpleAwaiter(RoutineState::WaitKind::NextFrame);
}

// Resumes the routine at the end of this frame, after everything is drawn.
inline routine_detail::SimpleAwaiter EndOfFrame() {
    return routine_detail::SimpleAwaiter(RoutineState::WaitKind::EndOfFrame);
}

// Resumes the routine once this many scaled seconds have passed.
inline routine_detail::SimpleAwaiter Seconds(float seconds) {
    using K = RoutineState::WaitKind;
    return routine_detail::SimpleAwaiter(K::ScaledTime,
                                         routine_detail::Now(K::ScaledTime) + seconds);
}

// Resumes the routine once this many real seconds have passed, whatever the time scale.
inline routine_detail::SimpleAwaiter RealSeconds(float seconds) {
    using K = RoutineState::WaitKind;
    return routine_detail::SimpleAwaiter(K::RealTime, routine_detail::Now(K::RealTime) + seconds);
}

// Resumes the routine in the first frame in which the predicate holds (at once if it holds now).
inline routine_detail::SimpleAwaiter WaitUntil(std::function<bool()> predicate) {
    const bool ready = predicate();
    return routine_detail::SimpleAwaiter(
        RoutineState::WaitKind::Condition, 0, [p = std::move(predicate)] { return !p(); }, ready);
}

// Resumes the routine in the first frame in which the predicate no longer holds.
inline routine_detail::SimpleAwaiter WaitWhile(std::function<bool()> predicate) {
    const bool ready = !predicate();
    return routine_detail::SimpleAwaiter(RoutineState::WaitKind::Condition, 0, std::move(predicate),
                                         ready);
}

// Resumes the routine as the first frame in which the predicate no longer holds starts, before
// its fixed steps and updates: for what comes from outside the loop, such as a network answer,
// to be seen by the whole of that frame.
inline routine_detail::SimpleAwaiter WaitWhileFromFrameStart(std::function<bool()> predicate) {
    const bool ready = !predicate();
    return routine_detail::SimpleAwaiter(RoutineState::WaitKind::FrameStartCondition, 0,
                                         std::move(predicate), ready);
}

}  // namespace engine
