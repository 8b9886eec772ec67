#pragma once

#include <cstdint>

// What a token view draws: nothing yet, a unit on its basement, or a spell in its orb.
enum class TokenViewType : int32_t { None = 0, Unit = 1, Spell = 2 };
