#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "protocol/model/Chest.h"

class ChestPanel;

// The row of chest slots on the main page, left to right; chests beyond the slots are not
// shown.
class ChestsPanel final : public engine::Component {
public:
    // Scene setting.
    void SetChestPanels(std::vector<engine::Handle<ChestPanel>> panels) {
        _chestPanels = std::move(panels);
    }

    void SetChests(const std::vector<Chest>& chests);

private:
    std::vector<engine::Handle<ChestPanel>> _chestPanels;
};
