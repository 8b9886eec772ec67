#include "client/battle/visualizers/ManaRemovedVisualizer.h"

#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/logic/PooledView.h"
#include "client/battle/view/Mana.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/UIHolder.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

engine::Routine ManaRemovedVisualizer::RemoveMana(std::string playerId, int tileId,
                                                  int newManaValue) {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (!hud || !hud->FrontCanvas()) co_return;
    Mana* made = PooledView::Take<Mana>(&hud->ManaPrefab());
    if (!made) co_return;
    Mana& orb = *made;
    engine::Node& canvas = hud->FrontCanvas()->GetNode();
    orb.GetNode().SetParent(canvas, false);
    orb.GetNode().SetSiblingIndex(static_cast<int>(canvas.ChildCount()) - 2);
    if (PlayerUI* panel = PlayerUtils::PanelOf(playerId)) panel->UpdateManaCountUI(newManaValue);
    co_await orb.MoveToTile(playerId, tileId);
}

std::optional<engine::Routine> ManaRemovedVisualizer::Visualize(const State&,
                                                                const IHistoryItem& historyItem) {
    return Play(static_cast<const ManaRemoved&>(historyItem));
}

engine::Routine ManaRemovedVisualizer::Play(ManaRemoved item) {
    if (item.TileId != -1) co_await RemoveMana(item.PlayerId, item.TileId, item.Mana);
    if (PlayerUI* panel = PlayerUtils::PanelOf(item.PlayerId)) panel->UpdateManaCountUI(item.Mana);
    co_await engine::NextFrame();
    PlayerUtils::UpdateStateOfEnableForSpellTokens(item.Mana, item.PlayerId);
}
