#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

// A load that finishes over frames, to wait on in a routine: the reading and rasterizing run
// on a worker thread, and what is left (packing pictures into the atlas) runs on the main
// thread, in the first frame after the request in which the worker is done.
template <typename T>
class AssetRequest {
public:
    // What the worker hands back: the rest of the load, to run on the main thread.
    using Finish = std::function<T()>;

    explicit AssetRequest(std::future<Finish> work)
        : _work(std::move(work)), _requestFrame(Time::FrameCount()) {}

    bool keepWaiting() {
        if (_result) return false;
        if (Time::FrameCount() == _requestFrame) return true;
        if (_work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
        _result = _work.get()();
        return false;
    }

    // Blocks until the worker is done and finishes the load at once, in this frame: for loads
    // that wait on purpose, such as loading everything at start-up.
    const T& Wait() {
        if (!_result) _result = _work.get()();
        return *_result;
    }

    bool IsDone() const { return _result.has_value(); }
    // Only once done.
    const T& Result() const { return *_result; }

private:
    std::future<Finish> _work;
    int64_t _requestFrame;
    std::optional<T> _result;
};

}  // namespace engine
