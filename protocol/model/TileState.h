#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/Vector2IntSerializable.h"

// One tile of the battle map: where it is, what it is worth and who holds it. A tile's id
// is its index in the map's tile list.
struct TileState {
    Vector2IntSerializable CellIndex;
    std::int32_t Score = 0;
    std::string PlayerId;
    bool Captured = false;
    std::string PrefabId;
    bool Playable = false;
    bool Crown = false;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"CellIndex", &TileState::CellIndex}, Field{"Score", &TileState::Score},
            Field{"PlayerId", &TileState::PlayerId},   Field{"Captured", &TileState::Captured},
            Field{"PrefabId", &TileState::PrefabId},   Field{"Playable", &TileState::Playable},
            Field{"Crown", &TileState::Crown}};
    }
};
