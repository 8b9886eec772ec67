/*
 * Plays spent mana in the opposite order to a gain: the counter changes first, then the orb flies
 * out to the tile. Orbs come from ManaAddedVisualizer::TakeOrb, so both directions share one pool
 * prefab and canvas position.
 */
#include "client/battle/visualizers/ManaRemovedVisualizer.h"

#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/view/Mana.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/visualizers/ManaAddedVisualizer.h"

engine::Routine ManaRemovedVisualizer::RemoveMana(std::string playerId, int tileId,
                                                  int newManaValue) {
    Mana* orb = ManaAddedVisualizer::TakeOrb();
    if (!orb) co_return;
    if (PlayerUI* panel = PlayerUtils::PanelOf(playerId)) panel->UpdateManaCountUI(newManaValue);
    co_await orb->MoveToTile(playerId, tileId);
}

std::optional<engine::Routine> ManaRemovedVisualizer::Visualize(const State&,
                                                                const IHistoryItem& historyItem) {
    return Play(static_cast<const ManaRemoved&>(historyItem));
}

engine::Routine ManaRemovedVisualizer::Play(ManaRemoved item) {
    // A tile id of -1 means no tile took the mana, so no orb flies.
    if (item.TileId != -1) co_await RemoveMana(item.PlayerId, item.TileId, item.Mana);
    // Sets the counter when RemoveMana was skipped or found no orb; after a normal flight it
    // repeats the same value.
    if (PlayerUI* panel = PlayerUtils::PanelOf(item.PlayerId)) panel->UpdateManaCountUI(item.Mana);
    co_await engine::NextFrame();
    PlayerUtils::UpdateStateOfEnableForSpellTokens(item.Mana, item.PlayerId);
}
