/*
 * Plays a turn change as one sequence: Visualize hands Play its own copy of the item, so the
 * routine does not depend on the history reference, and Play awaits the first-turn show when it
 * applies, then updates the panels, the token input and the banner. The banner comes last, when
 * the panels and input already reflect the new turn.
 */
#include "client/battle/visualizers/TurnChangedVisualizer.h"

#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/view/FirstTurnVisualization.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/TurnUI.h"
#include "client/battle/view/UIHolder.h"

std::optional<engine::Routine> TurnChangedVisualizer::Visualize(const State&,
                                                                const IHistoryItem& historyItem) {
    return Play(static_cast<const TurnChanged&>(historyItem));
}

engine::Routine TurnChangedVisualizer::Play(TurnChanged item) {
    Game* game = Game::Instance();
    if (!game) co_return;
    UIHolder* hud = game->UIHolder();
    if (item.TurnNumber == 0 && !game->IsTutorial() && hud && hud->FirstTurnVisualization())
        co_await hud->FirstTurnVisualization()->Visualize(item.PlayerId);
    // The battle may have ended during the await, so the instance is asked for again.
    game = Game::Instance();
    if (!game) co_return;
    if (hud) {
        for (PlayerUI* panel : hud->PlayersUI()) {
            if (panel) panel->SetPlayerMoving(panel->PlayerId() == item.PlayerId);
        }
    }
    MoveToken::ResetMovingState();
    const bool local = PlayerUtils::IsLocal(item.PlayerId);
    MoveToken::TokenMoveTime = local;
    TurnUI* banner = hud ? hud->TurnUI() : nullptr;
    if (!banner) co_return;
    if (local && !item.TurnSkip) {
        // Started on the banner itself, so this routine ends at once and the local player's turn
        // is not held up.
        banner->StartRoutine(banner->Show(item.PlayerId, false));
        co_return;
    }
    co_await banner->Show(item.PlayerId, item.TurnSkip);
}
