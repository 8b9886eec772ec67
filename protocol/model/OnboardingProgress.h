#pragma once

#include <cstdint>

// How far a user has come through the first-start tutorial.
enum class OnboardingProgress : int32_t {
    NewUser = 0,
    BattleTutorialCompleted = 1,
};
