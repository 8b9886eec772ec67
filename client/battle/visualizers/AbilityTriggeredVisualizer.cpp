/*
 * Shows a triggered ability in two overlapping parts: a HUD tooltip and a pooled effect at the
 * token's place. Visualize copies the item into Play, which finds the token, fills the tooltip
 * once its loot data arrives, and spawns the effect. Hiding the tooltip is left to a separate
 * routine on the token's view, so the playback is held for EffectSeconds (1 s) while the tooltip
 * stays for TooltipSeconds (3 s).
 */
#include "client/battle/visualizers/AbilityTriggeredVisualizer.h"

#include <memory>

#include "brask/pooling/Pool.h"
#include "client/assets/ResourcesCache.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/AbilityTooltip.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/VisualizerViews.h"
#include "client/ui/LootSprite.h"
#include "client/ui/SimpleLootDataLoader.h"
#include "client/ui/TokenView.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"

namespace {

// The tooltip stays while this token still owns it; a later ability takes it over.
engine::Routine HideTooltipLater(engine::Handle<AbilityTooltip> tooltip,
                                 engine::Handle<GameTokenView> owner) {
    if (tooltip) tooltip->Owner = owner;
    co_await engine::Seconds(AbilityTriggeredVisualizer::TooltipSeconds);
    // If token A triggers at 0 s and token B at 1 s, A's routine wakes at 3 s, finds B as owner
    // and leaves the tooltip alone; B's hides it at 4 s.
    if (tooltip && tooltip->Owner == owner) tooltip->Hide();
}

}  // namespace

std::optional<engine::Routine> AbilityTriggeredVisualizer::Visualize(
    const State&, const IHistoryItem& historyItem) {
    return Play(static_cast<const AbilityTriggered&>(historyItem));
}

engine::Routine AbilityTriggeredVisualizer::Play(AbilityTriggered item) {
    VisualizerViews views;
    if (!VisualizerViews::Find(views, item.TokenId, -1, "ability")) co_return;
    engine::Handle<GameTokenView> v(views.token);
    UIHolder* hud = views.game->UIHolder();
    engine::Handle<AbilityTooltip> tooltip(hud ? hud->Tooltip() : nullptr);
    if (tooltip) {
        const Ability ability = item.AbilityType;
        const LootSprite* picture = v->TokenView().Image();
        // The callback tests the handle again, because the tooltip may be gone by the time the
        // data is there.
        ResourcesCache::Instance().ContinueWithResource<SimpleLootData>(
            picture ? picture->ResourcePath() : std::string(),
            [tooltip, ability](std::shared_ptr<const SimpleLootData> data) {
                if (tooltip) tooltip->Show(std::move(data), ability);
            });
        v->StartRoutine(HideTooltipLater(tooltip, v));
    }
    if (const engine::Template* effect = views.game->GamePrefabs().AbilityEffect) {
        engine::Node& node = brask::Pool::Instantiate(*effect);
        // A token without a tile gets the effect at its own position.
        engine::Vector3 position =
            v->Tile ? v->Tile->GetTransform().Position() : v->GetTransform().Position();
        node.GetTransform().SetPosition(position);
        // The lift is applied to the local z, so the world position has to be set first; a local z
        // of 2 becomes -9.
        engine::Vector3 local = node.GetTransform().LocalPosition();
        local.z -= EffectLift;
        node.GetTransform().SetLocalPosition(local);
    }
    co_await engine::Seconds(EffectSeconds);
}
