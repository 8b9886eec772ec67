#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"

class ArrangeTokens;
class ShadowElementsHolder;
class ShadowGenerator;

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The two hands: where each player's tokens rest while they are not on the board, and the slot
// markers under them.
class Hands final : public engine::Component {
public:
    // Puts the hands and their slot-marker generator in the battle scene, their anchors on the
    // HUD's back canvas: the HUD goes in first (UIHolder::AddTo).
    static Hands& AddTo(engine::Scene& scene);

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
