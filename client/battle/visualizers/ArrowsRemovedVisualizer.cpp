/*
 * Redraws a token's basement without the arrows it lost. It all happens inside Visualize, so no
 * routine is returned.
 */
#include "client/battle/visualizers/ArrowsRemovedVisualizer.h"

#include "client/battle/view/GameTokenView.h"
#include "client/battle/visualizers/VisualizerViews.h"
#include "client/ui/TokenView.h"

std::optional<engine::Routine> ArrowsRemovedVisualizer::Visualize(const State&,
                                                                  const IHistoryItem& historyItem) {
    const auto& item = static_cast<const ArrowsRemoved&>(historyItem);
    VisualizerViews views;
    if (!VisualizerViews::Find(views, item.TokenId, -1, "loss of arrows")) return {};
    TokenView& look = views.token->TokenView();
    // Path and wall mask are passed back as they are; arrows N and E losing E leave N.
    look.SetBasement(look.ResourcePath(), look.ArrowMask().Without(item.ArrowMask), look.WallMask(),
                     false, false);
    return {};
}
