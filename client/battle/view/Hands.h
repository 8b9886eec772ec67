#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"

class ArrangeTokens;
class ShadowElementsHolder;
class ShadowGenerator;
class UIHolder;

namespace engine {
class Node;
}  // namespace engine

// The two hands: where each player's tokens rest while they are not on the board, and the slot
// markers under them.
class Hands final : public engine::Component {
public:
    // Builds the hands and their slot-marker generator under the battle's root node, their
    // anchors on the HUD's back canvas.
    static Hands& Build(engine::Node& root, UIHolder& hud);

    // Re-reads both lines' anchors.
    void UpdateTokenLines();
    // The point at fraction d along the player's line, at z -1.
    engine::Vector3 GetTokenPosition(const std::string& playerId, float d) const;
    void CastTokenShadow(engine::Handle<engine::Node>& shadow, int arrows, int walls);

    void SetParts(ArrangeTokens& playersHand, ArrangeTokens& enemysHand,
                  ShadowGenerator& shadowGenerator);

private:
    engine::Handle<ArrangeTokens> _playersHand;
    engine::Handle<ArrangeTokens> _enemysHand;
    engine::Handle<ShadowGenerator> _shadowGenerator;
};
