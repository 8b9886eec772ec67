/*
 * Carries the values of any kind of history item in one flat record. HistoryItem::Parse reads it
 * through Fields: for each field of the typed item it takes the field of the same name here, and
 * copies or converts its value. Members that the kind does not list are ignored, so the record
 * alone does not tell which values matter; the item's T does.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/model/Ability.h"
#include "protocol/model/GameEndedInfo.h"
#include "protocol/model/PlayerScore.h"

// The values of a travelling history item: every field that any kind of item uses, of which
// each kind fills only its own.
struct HistoryItemData {
    Ability AbilityType = Ability::None;
    std::int32_t TokenId = 0;
    // A set of direction bits, such as 5 for north and east; Parse turns it into a DirectionMask
    // for ArrowsRemoved.
    std::int32_t ArrowMask = 0;
    // The player's total after the change for both ManaAdded and ManaRemoved, not the amount
    // gained or spent.
    std::int32_t Mana = 0;
    std::string PlayerId;
    // Zero does not mean "no tile": ManaRemoved uses -1 for that.
    std::int32_t TileId = 0;
    std::int32_t Delta = 0;
    bool CaptureEnemyTile = false;
    std::int32_t Score = 0;
    std::vector<PlayerScore> PlayersScore;
    std::int32_t TargetTileId = 0;
    std::int32_t Health = 0;
    // A single direction bit.
    std::int32_t FromDirection = 0;
    std::int32_t Rotation = 0;
    std::int32_t WallMask = 0;
    bool TurnSkip = false;
    std::uint32_t TurnNumber = 0;
    std::int32_t TileIdA = 0;
    std::int32_t TileIdB = 0;
    std::vector<GameEndedInfo> Info;
    bool Surrender = false;
    std::int64_t StrictParameter = 0;

    static constexpr auto Fields() {
        // A typed item's field name that is absent from this list stops HistoryItem.cpp from
        // compiling. Parse does not depend on the order, but JsonWriter writes the fields in it.
        return std::tuple{Field{"AbilityType", &HistoryItemData::AbilityType},
                          Field{"TokenId", &HistoryItemData::TokenId},
                          Field{"ArrowMask", &HistoryItemData::ArrowMask},
                          Field{"Mana", &HistoryItemData::Mana},
                          Field{"PlayerId", &HistoryItemData::PlayerId},
                          Field{"TileId", &HistoryItemData::TileId},
                          Field{"Delta", &HistoryItemData::Delta},
                          Field{"CaptureEnemyTile", &HistoryItemData::CaptureEnemyTile},
                          Field{"Score", &HistoryItemData::Score},
                          Field{"PlayersScore", &HistoryItemData::PlayersScore},
                          Field{"TargetTileId", &HistoryItemData::TargetTileId},
                          Field{"Health", &HistoryItemData::Health},
                          Field{"FromDirection", &HistoryItemData::FromDirection},
                          Field{"Rotation", &HistoryItemData::Rotation},
                          Field{"WallMask", &HistoryItemData::WallMask},
                          Field{"TurnSkip", &HistoryItemData::TurnSkip},
                          Field{"TurnNumber", &HistoryItemData::TurnNumber},
                          Field{"TileIdA", &HistoryItemData::TileIdA},
                          Field{"TileIdB", &HistoryItemData::TileIdB},
                          Field{"Info", &HistoryItemData::Info},
                          Field{"Surrender", &HistoryItemData::Surrender},
                          Field{"StrictParameter", &HistoryItemData::StrictParameter}};
    }
};
