#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "protocol/model/DirectionMask.h"

class GameTokenView;
class Tile;

// The battle tokens' motions: hovering over a tile, dropping onto it, going back to the
// hand, and the tutorial's demonstration glide. Each routine ends when its motion ends.
class GameTokenViewAnimations {
public:
    // Seconds of a long move.
    static constexpr float TokenMoveSpeed = 0.7f;
    // Seconds of a short hover move.
    static constexpr float TokenDropSpeed = 0.125f;
    // Seconds of the drop.
    static constexpr float DropSpeed = 0.2f;
    // World units a hovering token floats above its tile.
    static constexpr float TokenMoveUpDelta = 0.3f;

    // The opponent's placed token rises over its tile.
    static engine::Routine HangTokenOverTile(engine::Handle<GameTokenView> token,
                                             engine::Handle<Tile> tile, std::string playerId);
    // The local player sets a token over a tile.
    static engine::Routine HangPlayerTokenOverTile(engine::Handle<GameTokenView> token,
                                                   engine::Handle<Tile> tile);
    static engine::Routine DropOnTile(engine::Handle<GameTokenView> token,
                                      engine::Handle<Tile> tile);
    // A token leaves the board, taking back the walls of the mask onto its basement.
    static engine::Routine ReturnToHand(engine::Handle<GameTokenView> token,
                                        engine::Handle<Tile> tile, DirectionMask wallMask);
    // The local player takes a token back.
    static engine::Routine RevertPlayerTokenOverTileState(engine::Handle<GameTokenView> token,
                                                          engine::Vector3 startPos,
                                                          engine::Vector3 endPos);
    // Glides a token copy from start to finish until a newer state comes, then removes it.
    static engine::Routine TutorialMovement(engine::Handle<GameTokenView> token,
                                            engine::Vector3 start, engine::Vector3 finish,
                                            float duration);
};
