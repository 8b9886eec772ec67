#pragma once

#include <tuple>

#include "protocol/model/IHistoryItem.h"

// Tutorial step: how scores work.
struct TutorialScoresExplanation final : IHistoryItem {
    static constexpr auto Fields() { return std::tuple{}; }
};
