#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

// The crown over a crown tile: lifted above a token that stands there, lowered when it
// leaves, and flown to a player's HUD when that player takes it.
class Crown final : public engine::Component {
public:
    static constexpr float Duration = 0.3f;
    static constexpr float DefaultScale = 0.7f;
    static constexpr float DeltaY = 0.8f;
    // Seconds a copy of the crown takes to fly to the HUD.
    static constexpr float MoveToPlayerUIDuration = 1.2f;

    // The crown's picture, a child of the node that carries this.
    static void Build(engine::Node& root);
    // A loose copy of the crown's picture, for the flight to the HUD.
    static const engine::Template& CopyTemplate();

    void SetCrownObject(engine::Node* crown) { _crownObject = crown; }
    engine::Node* CrownObject() const { return _crownObject.Get(); }

    // Shows or hides the crown at its default scale; where it stands is left alone.
    void SetCrownEnabled(bool enabled);
    bool CrownEnabled() const { return _enabled; }
    bool Increased() const { return _increased; }
    // Lowers a lifted crown; otherwise lifts it when a token was placed.
    void UpdateScale(bool tokenPlaced, bool instantly);
    void Increase(bool instantly);
    void Decrease();
    void MoveCrownToPlayerUI(engine::Vector3 uiPosition);

private:
    engine::Routine Move(engine::Vector3 from, engine::Vector3 to, float fromScale, float toScale);
    engine::Routine FlyCopy(engine::Handle<engine::Node> copy, engine::Vector3 to);

    engine::Handle<engine::Node> _crownObject;
    bool _increased = false;
    bool _enabled = false;
};
