#pragma once

#include <deque>

#include "protocol/model/StateWithHistory.h"

// The battle states received and not yet played back, oldest first.
class Gdb {
public:
    std::deque<StateWithHistory> States;
};
