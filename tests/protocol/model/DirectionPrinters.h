#pragma once

#include <ostream>

#include "protocol/model/Direction.h"
#include "protocol/model/DirectionMask.h"

// Lets failed expectations name directions and masks instead of dumping their bytes.
inline void PrintTo(const Direction& direction, std::ostream* os) {
    *os << '"' << direction.ToString() << '"';
}

inline void PrintTo(const DirectionMask& mask, std::ostream* os) {
    *os << mask.ToInt() << " (" << mask.ToString() << ')';
}
