/*
 * Plays a mana gain as an orb flying from a tile to the player's counter. Play decides whether
 * this is the moment for the tutorial's explanation, then AddMana takes an orb through TakeOrb,
 * flies it and updates the counter on arrival. The spell tokens are refreshed last, from the same
 * new mana value.
 */
#include "client/battle/visualizers/ManaAddedVisualizer.h"

#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/logic/PooledView.h"
#include "client/battle/view/Mana.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/UIHolder.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr std::int32_t TutorialManaTurn = 5;

}  // namespace

Mana* ManaAddedVisualizer::TakeOrb() {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (!hud || !hud->FrontCanvas()) return nullptr;
    Mana* orb = PooledView::Take<Mana>(&hud->ManaPrefab());
    if (!orb) return nullptr;
    engine::Node& canvas = hud->FrontCanvas()->GetNode();
    orb->GetNode().SetParent(canvas, false);
    // The orb is already counted as a child here, so -2 is one below the last index: with four
    // children it gets index 2 and the one at index 3 stays on top.
    orb->GetNode().SetSiblingIndex(static_cast<int>(canvas.ChildCount()) - 2);
    return orb;
}

engine::Routine ManaAddedVisualizer::AddMana(std::string playerId, int tileId, int newManaValue,
                                             bool tutorial) {
    Mana* orb = TakeOrb();
    if (!orb) co_return;
    BattleSound::Play(SoundKey::GotMana);
    co_await orb->MoveToManaCounter(playerId, tileId, tutorial);
    // The panel is looked up after the flight, so the number changes when the orb lands.
    if (PlayerUI* panel = PlayerUtils::PanelOf(playerId)) panel->UpdateManaCountUI(newManaValue);
}

std::optional<engine::Routine> ManaAddedVisualizer::Visualize(const State&,
                                                              const IHistoryItem& historyItem) {
    return Play(static_cast<const ManaAdded&>(historyItem));
}

engine::Routine ManaAddedVisualizer::Play(ManaAdded item) {
    Game* game = Game::Instance();
    if (!game) co_return;
    bool tutorial = false;
    if (game->IsTutorial() && game->CurrentState().CurrentTurn == TutorialManaTurn &&
        _showTutorialMana) {
        tutorial = true;
        // Cleared before the flight begins, so a second mana gain in the same turn plays without
        // the explanation.
        _showTutorialMana = false;
    }
    co_await AddMana(item.PlayerId, item.TileId, item.Mana, tutorial);
    PlayerUtils::UpdateStateOfEnableForSpellTokens(item.Mana, item.PlayerId);
}
