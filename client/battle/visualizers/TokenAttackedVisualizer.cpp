/*
 * Plays an attack as a lunge towards the target tile and a return. Visualize drops attacks that
 * have nothing to show before any time is spent; Play then pauses, finds the views again and moves
 * the token with two tweens. The playback waits for the pause and the lunge, 0.8 + 0.125 = 0.925
 * s, while the 0.4 s return runs on the Game.
 */
#include "client/battle/visualizers/TokenAttackedVisualizer.h"

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "client/battle/visualizers/VisualizerViews.h"
#include "engine/core/Transform.h"

namespace {

// A t of 0 gives a and 1 gives b; t is not clamped, so an easing that overshoots would carry the
// point past the ends.
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

engine::Routine Move(engine::Handle<GameTokenView> token, engine::Vector3 from, engine::Vector3 to,
                     float seconds, brask::Tweener::EasingFunction easing) {
    co_await brask::Tweener(
        seconds,
        [token, from, to](float progress) {
            // Both ends are fixed when the move starts; a token that disappears midway is skipped
            // while the tween runs out.
            if (token) token->GetTransform().SetPosition(Lerp(from, to, progress));
        },
        easing);
}

}  // namespace

std::optional<engine::Routine> TokenAttackedVisualizer::Visualize(const State&,
                                                                  const IHistoryItem& historyItem) {
    const auto& item = static_cast<const TokenAttacked&>(historyItem);
    VisualizerViews views;
    if (!VisualizerViews::Find(views, item.TokenId, item.TargetTileId, "attack")) return {};
    // A tile that nobody holds after the turn was not taken: nothing to show, no time spent.
    if (views.tile->PlayerId().empty()) return {};
    return Play(item);
}

engine::Routine TokenAttackedVisualizer::Play(TokenAttacked item) {
    co_await engine::Seconds(AttackDelay);
    VisualizerViews views;
    // The views found in Visualize may be gone after the pause, so they are looked up afresh.
    if (!VisualizerViews::Find(views, item.TokenId, item.TargetTileId, "attack")) co_return;
    engine::Handle<GameTokenView> v(views.token);
    const engine::Vector3 p0 = v->GetTransform().Position();
    engine::Vector3 cell = Sticking::CellIndexToCoords(views.tile->CellIndex(), false);
    // With the cell's z at 0, the half-way point also halves the token's z: from -4 it goes to -2.
    cell.z = 0;
    const engine::Vector3 p1 = Lerp(p0, cell, 0.5f);
    BattleSound::Play(SoundKey::UnitAttack);
    // Despite its name, the constant is a duration in seconds.
    co_await Move(v, p0, p1, MovedTokenAttackSpeed, brask::Easing::CubicEaseIn);
    if (Game* game = Game::Instance())
        game->StartRoutine(Move(v, p1, p0, MovedTokenFallbackSpeed, brask::Easing::CubicEaseOut));
}
