/*
 * Applies a tile's new score to the board and the totals to the player panels. Visualize finds the
 * tile, decides whether the change earns a floating effect, then writes the tile's score and each
 * listed player's total. ShowScoreEffect is static and depends on the running Game for its prefab;
 * without a game or a pooled effect it shows nothing.
 */
#include "client/battle/visualizers/ScoreChangedVisualizer.h"

#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/logic/PooledView.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/ScoreEffect.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/VisualizerViews.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"

namespace {

// Worth up to this much is shown on every gain; above it only a capture or a loss is.
constexpr int32_t PlainGainShownUpTo = 8;

}  // namespace

void ScoreChangedVisualizer::ShowScoreEffect(const PlayerState& playerState, int value,
                                             engine::Vector3 position) {
    Game* game = Game::Instance();
    ScoreEffect* made =
        game ? PooledView::Take<ScoreEffect>(game->GamePrefabs().ScoreEffectPrefab) : nullptr;
    if (!made) return;
    ScoreEffect& effect = *made;
    effect.GetTransform().SetPosition(position);
    // The colour depends on whether the player is the local one, not on a colour of the player's
    // own.
    const engine::Color32 color =
        PlayerUtils::IsLocal(playerState.Id) ? UIHolder::ColorPrimary : UIHolder::ColorAlternative;
    effect.Initialze(value, playerState.AvatarId, color.ToColor());
}

std::optional<engine::Routine> ScoreChangedVisualizer::Visualize(const State&,
                                                                 const IHistoryItem& historyItem) {
    const auto& item = static_cast<const ScoreChanged&>(historyItem);
    VisualizerViews views;
    if (!VisualizerViews::Find(views, -1, item.TileId, "change of score")) return {};
    Tile& t = *views.tile;
    // A score of 0 never gets an effect. Without a capture, a score of 8 with a delta of 3 shows
    // one, 12 with a delta of 3 does not, and 12 with a delta of -2 does.
    if (item.Score != 0 &&
        (item.CaptureEnemyTile || item.Score <= PlainGainShownUpTo || item.Delta <= 0)) {
        // The owner is read from the tile's view, so a capture has to be applied to the tile
        // before this item for the new holder's colour and avatar to appear. An owner not found in
        // the state means no effect.
        if (const PlayerState* owner = PlayerUtils::Find(views.game->CurrentState(), t.PlayerId()))
            ShowScoreEffect(*owner, item.Score, t.GetTransform().Position());
    }
    // The score and the totals are updated whether or not an effect was shown.
    t.SetScore(item.Score);
    for (const PlayerScore& entry : item.PlayersScore) {
        if (PlayerUI* panel = PlayerUtils::PanelOf(entry.PlayerId)) {
            panel->UpdateScoreUI(entry.Value);
            panel->SetCrownsIndicatorVisibility(entry.AllCrownedTilesCaptured, true);
        }
    }
    return {};
}
