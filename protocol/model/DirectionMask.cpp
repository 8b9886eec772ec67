/*
 * Stores and restores a direction set as its one integer, and lists its members in the clockwise
 * order of Direction::All.
 */
#include "protocol/model/DirectionMask.h"

#include <stdexcept>

namespace {

// Shared by the reading constructor and GetObjectData, so that both use the same entry name.
constexpr const char* kMaskEntry = "_mask";

}  // namespace

DirectionMask::DirectionMask(const engine::SerializationInfo& info)
    : _mask(info.GetInt32(kMaskEntry)) {}

DirectionMask::DirectionMask(engine::BinaryReader& reader) : _mask(reader.ReadInt32()) {}

void DirectionMask::GetObjectData(engine::SerializationInfo& info) const {
    info.AddValue(kMaskEntry, _mask);
}

void DirectionMask::Serialize(engine::BinaryWriter& writer) const {
    writer.WriteInt32(_mask);
}

Direction DirectionMask::FirstDirection() const {
    for (const Direction& direction : Direction::All) {
        // None's bit, 256, is not in Direction::All, so a mask of just 256 also ends in the throw.
        if (Contains(direction)) return direction;
    }
    throw std::logic_error("the direction mask " + std::to_string(_mask) + " holds no direction");
}

std::string DirectionMask::ToString() const {
    std::string text;
    for (const Direction& direction : Direction::All) {
        if (!Contains(direction)) continue;
        // A mask of 5 gives "N+E"; an empty mask gives an empty string.
        if (!text.empty()) text += '+';
        text += direction.ToString();
    }
    return text;
}
