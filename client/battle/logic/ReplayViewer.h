#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "protocol/replay/Replay.h"

// Shows a recorded battle in the battle scene, from the recording player's side, through the
// same controller and visualizers as a live one: its states play one after the other, and the
// viewer can pause, step forwards and back (back rebuilds the board without history) and
// play faster.
class ReplayViewer final : public engine::Component {
public:
    static constexpr float Speeds[] = {1, 2, 4, 8};

    explicit ReplayViewer(Replay replay) : _replay(std::move(replay)) {}

    // Makes the viewer and loads the battle scene alone on the replay's first state; with a
    // last state, playback stops after it. False, logged, when the replay has no state.
    static bool Show(Replay replay, std::optional<std::size_t> lastState = std::nullopt);
    // The running viewer, or null.
    static ReplayViewer* Instance();

    void TogglePause();
    bool Paused() const { return _paused; }
    void Next();
    void Previous();
    // 1 to 4: ×1, ×2, ×4, ×8.
    void SetSpeed(int choice);
    // The number of states shown so far (1 after the first), and whether the last one asked
    // for has been played to its end.
    std::size_t Shown() const { return _shown; }
    bool Done() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool GameIdle() const;
    void Queue(std::size_t index);
    void ApplySpeed();

    Replay _replay;
    std::size_t _shown = 0;
    std::size_t _last = 0;
    bool _paused = false;
    float _speed = 1;
};
