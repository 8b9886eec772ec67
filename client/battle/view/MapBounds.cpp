#include "client/battle/view/MapBounds.h"

engine::Bounds MapBounds::Bounds() const {
    return {};
}
