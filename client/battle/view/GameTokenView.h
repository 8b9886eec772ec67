#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brask/animation/AnimatedSprite.h"
#include "client/ui/TokenView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "protocol/model/Ability.h"
#include "protocol/model/Direction.h"

namespace engine {
class HitArea;
}
class MoveToken;
class Tile;

// A token of the battle: its drawing, the battle's facts about it (id, owner, tile, ability)
// and the small view operations the synchronisers and visualizers use.
class GameTokenView final : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    struct Parts {
        engine::Handle<::TokenView> tokenView;
        engine::Handle<engine::HitArea> collider;
        engine::Handle<brask::AnimatedSprite> breakOrbAnimation;
    };
    void SetParts(Parts parts);

    // The battle token as the game lays it out: the token drawing, its touch area and the
    // orb's breaking.
    static void Build(engine::Node& root);

    ::TokenView& TokenView() const { return *_parts.tokenView; }
    engine::HitArea* Collider() const { return _parts.collider.Get(); }
    brask::AnimatedSprite* BreakOrbAnimation() const { return _parts.breakOrbAnimation.Get(); }
    // Its input handler.
    MoveToken* Move() const;

    bool Active() const { return _active; }
    // Pauses the orb when inactive and draws the mana as unaffordable.
    void SetActive(bool active);

    brask::AnimatedSprite::WaitInstruction BreakOrb();
    void RestoreOrb();
    void ShowMana();
    void HideMana();
    void HideToken();
    void BeginDrag();
    void EndDrag();
    // A see-through copy that cannot be touched, with the tutorial's pointer.
    GameTokenView& MakeTutorialCopy();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Index in the state's tokens.
    int32_t RuntimeId = -1;
    std::string PlayerId;
    engine::Handle<::Tile> Tile;
    // The side the last hit came from; None after going back to the hand.
    Direction TakeDamageDirection = Direction::Invalid;
    ::Ability Ability = ::Ability::None;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // The picture's and orb's sprites and the canvas to these layers.
    void SetLayers(std::string_view spriteLayer, std::string_view uiLayer);

    // Stacks the drawing with its tile's row: tokens further south draw over those behind.
    void FollowTileOrder();

    Parts _parts;
    bool _active = true;
    // Each sprite's order within the token, and the tile order the token is stacked at now.
    std::vector<std::pair<engine::Handle<engine::SpriteRenderer>, int>> _ownOrders;
    std::optional<int> _stackedAt;
};
