#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/IHistoryItem.h"
#include "protocol/model/PlayerScore.h"

// A tile's worth changed by Delta to Score, possibly by taking it from the opponent;
// PlayersScore holds both players' totals after the change.
struct ScoreChanged final : IHistoryItem {
    std::int32_t TileId = 0;
    std::int32_t Delta = 0;
    bool CaptureEnemyTile = false;
    std::int32_t Score = 0;
    std::vector<PlayerScore> PlayersScore;

    static constexpr auto Fields() {
        return std::tuple{Field{"TileId", &ScoreChanged::TileId},
                          Field{"Delta", &ScoreChanged::Delta},
                          Field{"CaptureEnemyTile", &ScoreChanged::CaptureEnemyTile},
                          Field{"Score", &ScoreChanged::Score},
                          Field{"PlayersScore", &ScoreChanged::PlayersScore}};
    }
};
