#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Runs the routines that must outlive the scene that started them (a message shown while the
// scenes change): an empty component on the persistent object "Dummy".
class Dummy final : public engine::Component {
public:
    static constexpr const char* Name = "Dummy";

    // The runner, found on an existing "Dummy" or made with it on first use.
    static Dummy& Instance();

private:
};
