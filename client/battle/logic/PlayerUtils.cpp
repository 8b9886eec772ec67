/*
 * Answers questions about players from three sources: the user data for the local id, a given
 * state for player records, and the running battle for panels and token views. The lookups are
 * linear and the first match wins.
 */
#include "client/battle/logic/PlayerUtils.h"

#include "client/battle/logic/Game.h"
#include "client/battle/logic/TokenUtils.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/ui/TokenView.h"
#include "protocol/model/State.h"

const std::string& PlayerUtils::LocalPlayerId() {
    // Static, because the function returns a reference that must outlive the call when there is no
    // user data.
    static const std::string none;
    const Udb* udb = DataBase::Udb();
    return udb ? udb->PlayerId : none;
}

const PlayerState* PlayerUtils::OtherPlayer(const State& state, const std::string& playerId) {
    for (const PlayerState& player : state.PlayerState.Players) {
        if (player.Id != playerId) return &player;
    }
    return nullptr;
}

const PlayerState* PlayerUtils::Find(const State& state, const std::string& playerId) {
    for (const PlayerState& player : state.PlayerState.Players) {
        if (player.Id == playerId) return &player;
    }
    return nullptr;
}

PlayerUI* PlayerUtils::PanelOf(const std::string& playerId) {
    Game* game = Game::Instance();
    if (!game || !game->UIHolder()) return nullptr;
    for (PlayerUI* panel : game->UIHolder()->PlayersUI()) {
        if (panel && panel->PlayerId() == playerId) return panel;
    }
    return nullptr;
}

void PlayerUtils::UpdateStateOfEnableForSpellTokens(int playerMana, const std::string& playerId) {
    Game* game = Game::Instance();
    if (!game) return;
    for (const auto& token : game->Runtime().TokenInstances) {
        if (!token || token->PlayerId != playerId || !TokenUtils::IsSpell(token->Ability)) continue;
        // The cost is read from the token's view, so the view must have its ability and mana set
        // before this runs. With 3 mana, a cost of 3 is active and a cost of 4 is not.
        token->SetActive(playerMana >= token->TokenView().Mana());
    }
}
