/*
 * Hands a captured tile to its new player and, if the tile has a crown, plays a sound chosen by
 * who took it. The change of owner applies to every tile found; the sound is an extra.
 */
#include "client/battle/visualizers/TileCapturedVisualizer.h"

#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/logic/TileUtils.h"
#include "client/battle/view/Tile.h"
#include "client/battle/visualizers/VisualizerViews.h"

std::optional<engine::Routine> TileCapturedVisualizer::Visualize(const State&,
                                                                 const IHistoryItem& historyItem) {
    const auto& item = static_cast<const TileCaptured&>(historyItem);
    VisualizerViews views;
    if (!VisualizerViews::Find(views, -1, item.TileId, "capture")) return {};
    views.tile->SetPlayerId(item.PlayerId, false);
    if (!views.tile->Crown()) return {};
    if (PlayerUtils::IsLocal(item.PlayerId)) {
        // Both winning sounds wait for CrownSoundDelay; the losing one is played without a delay.
        BattleSound::Play(
            TileUtils::AllCrownsCaptured() ? SoundKey::GotAllCrowns : SoundKey::GotCrown,
            CrownSoundDelay);
    } else {
        BattleSound::Play(SoundKey::LoseCrown);
    }
    return {};
}
