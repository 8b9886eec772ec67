/*
 * Gives each live slot the chest at its own index and slots past the end an empty optional, so
 * none is skipped.
 */
#include "client/lobby/ui/ChestsPanel.h"

#include <optional>

#include "client/lobby/ui/ChestPanel.h"

void ChestsPanel::SetChests(const std::vector<Chest>& chests) {
    for (size_t i = 0; i < _chestPanels.size(); ++i) {
        if (!_chestPanels[i]) continue;
        _chestPanels[i]->SetChest(i < chests.size() ? std::optional<Chest>(chests[i])
                                                    : std::nullopt);
    }
}
