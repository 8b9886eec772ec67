#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

class AutoPlayer;

// The game playing itself for a number of battles, from the lobby and only through the
// pointer: it presses fight, lets an AutoPlayer play each battle and leave its end screen, and
// reports one line per battle ("battle N: result, turns, seconds") once it is back in the lobby.
// A new player's start goes to the tutorial battle first: that is played the same way and
// reported as "tutorial: result, turns, seconds".
class AutoPlay final : public engine::Component {
public:
    // Starts on a persistent object of its own; battle i plays with the seed + i.
    static AutoPlay& Start(int battles, std::uint32_t seed,
                           std::function<void(const std::string& line)> report);

    int BattlesFinished() const { return _finished; }
    bool Done() const { return _finished >= _battles; }

protected:
    void Update() override;

private:
    engine::Routine PressFight();

    int _battles = 0;
    std::uint32_t _seed = 0;
    std::function<void(const std::string&)> _report;
    int _started = 0;
    int _finished = 0;
    bool _inBattle = false;
    double _battleStart = 0;
    int _turns = 0;
    std::string _result;
    engine::Handle<AutoPlayer> _player;
    engine::RoutineHandle _pressing;
};
