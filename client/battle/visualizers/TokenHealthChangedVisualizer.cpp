/*
 * Passes a health change on to the token's view, as a new total rather than a difference, and
 * returns no routine.
 */
#include "client/battle/visualizers/TokenHealthChangedVisualizer.h"

#include "client/battle/view/GameTokenView.h"
#include "client/battle/visualizers/VisualizerViews.h"
#include "client/ui/TokenView.h"

std::optional<engine::Routine> TokenHealthChangedVisualizer::Visualize(
    const State&, const IHistoryItem& historyItem) {
    const auto& item = static_cast<const TokenHealthChanged&>(historyItem);
    VisualizerViews views;
    if (!VisualizerViews::Find(views, item.TokenId, -1, "change of health")) return {};
    // Set before the health, so the direction of this hit is in place when the hearts change.
    views.token->TakeDamageDirection = item.FromDirection;
    views.token->TokenView().SetHealth(item.Health, true);
    return {};
}
