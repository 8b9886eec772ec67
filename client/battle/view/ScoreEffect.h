#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/LootSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

// The badge that rises from a tile when a player scores on it: the points, the player's
// avatar, in the player's colour.
class ScoreEffect final : public engine::Component {
public:
    struct Parts {
        engine::Handle<engine::Text> scoreDelta;
        std::vector<engine::Handle<engine::SpriteRenderer>> colorable;
        engine::Handle<LootSprite> avatar;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void Initialze(int32_t delta, const std::string& avatarId, engine::Color playerColor);

private:
    Parts _parts;
};
