#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/SyntheticInput.h"

// Plays the local player's battle by itself, as a player would and only through the pointer:
// on each of its turns it picks one of the state's allowed turns (seeded), presses the token,
// drags it onto the tile, presses the rotate arrows a few times and presses confirm; on the
// end screen it presses the button back to the lobby.
class AutoPlayer final : public engine::Component {
public:
    void SetSeed(std::uint32_t seed) { _random.seed(seed); }
    // At once by default; through the event queue its presses come where a player's do.
    void SetInputDelivery(engine::SyntheticInput::Delivery delivery) { _delivery = delivery; }
    int TurnsPlayed() const { return _turnsPlayed; }
    bool LeftTheEndScreen() const { return _leftEndScreen; }

protected:
    void Update() override;

private:
    engine::Routine PlayTurn(int tokenId, int tileId, int rotations);
    engine::Routine LeaveEndScreen();
    engine::Routine Click(engine::Vector2 screen);
    engine::SyntheticInput Pointer() const;

    std::mt19937 _random{0};
    engine::SyntheticInput::Delivery _delivery = engine::SyntheticInput::Delivery::Immediate;
    engine::RoutineHandle _acting;
    int _turnsPlayed = 0;
    bool _leftEndScreen = false;
};
