#pragma once

#include <string>

class PlayerUI;
struct PlayerState;
struct State;

// What the battle asks about players: who the local player is, their panels, and whether
// their spells can be paid for.
class PlayerUtils {
public:
    // The signed-in user's id; empty without user data.
    static const std::string& LocalPlayerId();
    static bool IsLocal(const std::string& playerId) { return playerId == LocalPlayerId(); }
    // The first player of the state other than `playerId`, or null.
    static const PlayerState* OtherPlayer(const State& state, const std::string& playerId);
    // The first player of the state with this id, or null.
    static const PlayerState* Find(const State& state, const std::string& playerId);
    // The HUD's first panel of the player, or null.
    static PlayerUI* PanelOf(const std::string& playerId);

    // The player's spell tokens are active exactly when the mana pays their cost.
    static void UpdateStateOfEnableForSpellTokens(int playerMana, const std::string& playerId);
};
