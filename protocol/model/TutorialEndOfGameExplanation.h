#pragma once

#include <tuple>

#include "protocol/model/IHistoryItem.h"

// Tutorial step: how a battle ends.
struct TutorialEndOfGameExplanation final : IHistoryItem {
    static constexpr auto Fields() { return std::tuple{}; }
};
