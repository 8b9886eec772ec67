/*
 * Plays a unit's death in step with its effect. Play first frees the tile and empties the hearts,
 * then hangs the pooled effect under the token, hides the token after HideDelay and waits for the
 * effect to end. The token and the effect are kept as handles, because either can vanish during
 * the waits.
 */
#include "client/battle/visualizers/TokenKilledVisualizer.h"

#include "brask/pooling/Pool.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/GameEffect.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Tile.h"
#include "client/battle/visualizers/VisualizerViews.h"
#include "client/ui/TokenView.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

std::optional<engine::Routine> TokenKilledVisualizer::Visualize(const State&,
                                                                const IHistoryItem& historyItem) {
    return Play(static_cast<const TokenKilled&>(historyItem));
}

engine::Routine TokenKilledVisualizer::Play(TokenKilled item) {
    VisualizerViews views;
    if (!VisualizerViews::Find(views, item.TokenId, item.TileId, "death")) co_return;
    engine::Handle<GameTokenView> v(views.token);
    views.tile->SetToken(nullptr);
    views.tile->UpdateCrown(false);
    v->TokenView().SetHealth(0, true);
    engine::Handle<GameEffect> effect;
    if (const engine::Template* death = views.game->GamePrefabs().DeathEffect) {
        engine::Node& node = brask::Pool::Instantiate(*death);
        node.SetParent(v->GetNode(), false);
        effect = node.GetComponent<GameEffect>();
    }
    co_await engine::Seconds(HideDelay);
    if (v) v->HideToken();
    // Without an effect the death ends here, after HideDelay.
    if (!effect) co_return;
    // Hiding the token hides what hangs under it: the effect plays on.
    effect->GetNode().SetActive(true);
    auto wait = effect->Wait();
    // The handle is tested first on each pass, so a vanished effect ends the wait; otherwise it
    // ends when the effect is done or the summed frame times reach LongestEffect.
    for (float waited = 0; effect && wait.keepWaiting() && waited < LongestEffect;
         waited += engine::Time::DeltaTime())
        co_await engine::NextFrame();
}
