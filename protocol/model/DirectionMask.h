#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/io/BinaryReader.h"
#include "engine/core/io/BinaryWriter.h"
#include "engine/core/io/SerializationInfo.h"
#include "protocol/model/Direction.h"

// A set of compass directions held as the bit field the server sends for a token's arrows
// and walls. Rotating a token rotates its masks in quarter turns.
class DirectionMask {
public:
    static const DirectionMask Empty;

    constexpr DirectionMask() = default;
    constexpr explicit DirectionMask(int32_t mask) : _mask(mask) {}
    // The mask holding just the direction's bit; Empty for Invalid.
    constexpr explicit DirectionMask(Direction direction) : _mask(direction._mask) {}
    explicit DirectionMask(const engine::SerializationInfo& info);
    explicit DirectionMask(engine::BinaryReader& reader);

    void GetObjectData(engine::SerializationInfo& info) const;
    void Serialize(engine::BinaryWriter& writer) const;

    constexpr bool IsEmpty() const { return _mask == 0; }
    constexpr int32_t ToInt() const { return _mask; }

    constexpr bool Contains(Direction direction) const { return (_mask & direction._mask) != 0; }
    // The first direction in Direction::All order; throws std::logic_error when the mask holds
    // none of the eight.
    Direction FirstDirection() const;
    constexpr DirectionMask Without(Direction direction) const {
        return DirectionMask(_mask & ~direction._mask);
    }
    constexpr DirectionMask Without(DirectionMask other) const {
        return DirectionMask(_mask & ~other._mask);
    }

    constexpr DirectionMask NextCW() const {
        return DirectionMask(((_mask << 1) & 255) | ((_mask >> 7) & 1));
    }
    constexpr DirectionMask NextCW4() const {
        return DirectionMask(((_mask << 2) & 255) | ((_mask >> 6) & 3));
    }
    constexpr DirectionMask NextCCW() const {
        return DirectionMask((_mask >> 1) | ((_mask & 1) << 7));
    }
    constexpr DirectionMask NextCCW4() const {
        return DirectionMask((_mask >> 2) | ((_mask & 3) << 6));
    }

    // The ids of the contained directions in Direction::All order, joined by "+".
    std::string ToString() const;

    constexpr bool operator==(const DirectionMask&) const = default;

    friend constexpr DirectionMask operator|(DirectionMask a, DirectionMask b) {
        return DirectionMask(a._mask | b._mask);
    }
    friend constexpr DirectionMask operator&(DirectionMask a, DirectionMask b) {
        return DirectionMask(a._mask & b._mask);
    }
    friend constexpr DirectionMask operator|(DirectionMask a, Direction b) {
        return a | DirectionMask(b);
    }
    friend constexpr DirectionMask operator|(Direction a, DirectionMask b) {
        return DirectionMask(a) | b;
    }

private:
    int32_t _mask = 0;
};

inline constexpr DirectionMask DirectionMask::Empty{};

constexpr DirectionMask operator|(Direction a, Direction b) {
    return DirectionMask(a) | DirectionMask(b);
}

template <>
struct std::hash<DirectionMask> {
    size_t operator()(const DirectionMask& mask) const noexcept {
        return static_cast<size_t>(mask.ToInt());
    }
};
