/*
 * Plays the build sound, asks for the wall between the item's two tiles and returns no routine, so
 * playback has nothing to wait for.
 */
#include "client/battle/visualizers/WallAddedVisualizer.h"

#include "client/battle/logic/BattleSound.h"
#include "client/battle/view/Wall.h"

std::optional<engine::Routine> WallAddedVisualizer::Visualize(const State&,
                                                              const IHistoryItem& historyItem) {
    const auto& item = static_cast<const WallAdded&>(historyItem);
    BattleSound::Play(SoundKey::BuildWall);
    Wall::Create(item.TileIdA, item.TileIdB, false);
    return {};
}
