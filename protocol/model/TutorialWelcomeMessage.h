#pragma once

#include <tuple>

#include "protocol/model/IHistoryItem.h"

// Tutorial step: the welcome message.
struct TutorialWelcomeMessage final : IHistoryItem {
    static constexpr auto Fields() { return std::tuple{}; }
};
