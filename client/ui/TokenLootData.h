#pragma once

#include "client/assets/SoundKey.h"
#include "client/ui/SimpleLootData.h"

namespace engine {
class Template;
}

// The picture record of a token: besides its frames and name key, the sound its token makes
// when it lands on a tile and, when it has one of its own, the effect shown then.
struct TokenLootData : SimpleLootData {
    using SimpleLootData::SimpleLootData;

    SoundKey AudioClip = SoundKey::DropUnit;
    // None: the board's standard drop effect, tinted with the owner's colour.
    const engine::Template* DropEffect = nullptr;
};
