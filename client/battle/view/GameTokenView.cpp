/*
 * Assembles a battle token's node and makes the small changes to its look: sorting layers, draw
 * order, orb state, the orb's breaking, the tutorial copy and the tooltip on touch. Build adds the
 * components and hands them over through SetParts, and the later methods reach the drawing through
 * those parts. Awake notes the sprites' own orders, and LateUpdate adds the tile's offset to these
 * notes, so offsets do not pile up from frame to frame. Layer and order are kept apart: dragging
 * changes the layer, the tile changes the order.
 */
#include "client/battle/view/GameTokenView.h"

#include <utility>

#include "brask/pooling/Pool.h"
#include "client/assets/ResourceNames.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/AbilityTooltip.h"
#include "client/battle/view/BoardTemplates.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/input/HitArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "protocol/model/C.h"

namespace {

// Where the token can be touched: its stand and the picture over it.
constexpr engine::Vector2 HitCenter{0, 0.35f};
constexpr engine::Vector2 HitSize{1.6f, 1.9f};
// Orders inside one token must stay below TokenOrderStep, or its parts would reach into the range
// of the next tile order. On a tile of order 3 the touch renderer gets 3 * 8 + 7 = 31, one short
// of the 32 where tile order 4 begins.
constexpr int BreakOrder = 4;
constexpr int TouchOrder = 7;
constexpr float TutorialCopyAlpha = 0.5f;
// Room in the draw order for the parts of one token.
constexpr int TokenOrderStep = 8;

void SetSpriteLayer(LootSprite* sprite, std::string_view layer) {
    if (!sprite) return;
    if (engine::SpriteRenderer* renderer = sprite->SpriteRenderer())
        renderer->SetSortingLayerName(std::string(layer));
}

void Show(LootSprite* sprite, bool shown) {
    if (sprite) sprite->GetNode().SetActive(shown);
}

}  // namespace

void GameTokenView::SetParts(Parts parts) {
    _parts = std::move(parts);
}

void GameTokenView::Build(engine::Node& root) {
    TokenView::Build(root);
    // Draws nothing: it gives the touch area the token's place in the draw order, so that a
    // token is pressed before the tile or the table under it.
    auto& touch = root.AddComponent<engine::SpriteRenderer>();
    touch.SetSortingLayerName(std::string(C::SortingLayer_Token));
    touch.SetSortingOrder(TouchOrder);
    auto& collider = root.AddComponent<engine::HitArea>();
    collider.SetCenter(HitCenter);
    collider.SetSize(HitSize);

    // The breaking orb waits hidden and does not play by itself; BreakOrb switches it on, gives it
    // its art and starts it.
    engine::Node& breaking = root.AddChild("Break Orb");
    auto& renderer = breaking.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName(std::string(C::SortingLayer_Token));
    renderer.SetSortingOrder(BreakOrder);
    auto& animation = breaking.AddComponent<brask::AnimatedSprite>();
    animation.SetPlayAutomatically(false);
    breaking.AddComponent<LootSprite>();
    breaking.SetActive(false);

    // Added after the renderers, so that Awake can find them. Awake reads only the node's sprites
    // and not the parts, which are set after the component is added.
    root.AddComponent<GameTokenView>().SetParts(
        {root.GetComponent<::TokenView>(), &collider, &animation});
    root.AddComponent<MoveToken>();
}

// A sprite added to the token later is not in this list, and FollowTileOrder leaves its order
// alone.
void GameTokenView::Awake() {
    for (engine::SpriteRenderer* sprite :
         GetNode().GetComponentsInChildren<engine::SpriteRenderer>(true))
        _ownOrders.emplace_back(sprite, sprite->SortingOrder());
}

void GameTokenView::LateUpdate() {
    FollowTileOrder();
}

void GameTokenView::FollowTileOrder() {
    // A tile of order 3 gives base 24, so a sprite whose own order is 4 is drawn at 28. Without a
    // tile the base is 0 and the sprites get their own orders back.
    const int base = Tile ? Tile->SortingOrder() * TokenOrderStep : 0;
    // An empty optional differs from any int, so the first call applies the order even when the
    // base is 0.
    if (_stackedAt == base) return;
    _stackedAt = base;
    for (auto& [sprite, own] : _ownOrders) {
        if (sprite) sprite->SetSortingOrder(base + own);
    }
    // The canvas has no noted order of its own and takes the bare base.
    if (engine::Canvas* canvas = TokenView().UI()) canvas->SetSortingOrder(base);
}

MoveToken* GameTokenView::Move() const {
    return GetComponent<MoveToken>();
}

void GameTokenView::SetActive(bool active) {
    // A new token counts as active, so SetActive(true) on it returns here without starting the
    // orb. Repeated calls do not start a running loop again either.
    if (active == _active) return;
    _active = active;
    if (LootSprite* orb = TokenView().Orb()) {
        if (brask::AnimatedSprite* animation = orb->AnimatedSprite()) {
            if (active) {
                animation->Play(brask::AnimatedSprite::PlayMode::Loop);
            } else {
                animation->SetPaused(true);
            }
        }
    }
    TokenView().SetManaDisabled(!active);
}

// Swaps the picture and the orb for the breaking animation and returns its wait, which a caller
// may ignore. The animation part must be set, since it is used without a test.
brask::AnimatedSprite::WaitInstruction GameTokenView::BreakOrb() {
    Show(TokenView().Image(), false);
    Show(TokenView().Orb(), false);
    brask::AnimatedSprite& animation = *_parts.breakOrbAnimation;
    animation.GetNode().SetActive(true);
    // The breaking art is found from the token's own resource path plus a suffix, so it has to be
    // set anew for the token's present look.
    if (auto* art = animation.GetComponent<LootSprite>())
        art->SetResourcePath(TokenView().ResourcePath() + std::string(ResourceNames::BreakSuffix));
    // After RestoreOrb the same token can break again, so the animation goes back to its start
    // before it plays once.
    animation.Rewind();
    return animation.Play(brask::AnimatedSprite::PlayMode::Once);
}

// Undoes BreakOrb. It may also be called on a token whose orb is whole, since it just sets which
// nodes are shown.
void GameTokenView::RestoreOrb() {
    Show(TokenView().Image(), true);
    Show(TokenView().Orb(), true);
    if (_parts.breakOrbAnimation) _parts.breakOrbAnimation->GetNode().SetActive(false);
}

void GameTokenView::ShowMana() {
    if (engine::Node* mana = TokenView().ManaPanel()) mana->SetActive(true);
}

void GameTokenView::HideMana() {
    if (engine::Node* mana = TokenView().ManaPanel()) mana->SetActive(false);
}

// Hides the direct children; the root stays active, and with it the hit area, the pointer handlers
// and LateUpdate.
void GameTokenView::HideToken() {
    for (size_t i = 0; i < GetNode().ChildCount(); ++i)
        GetNode().Child(i)->SetActive(false);
}

void GameTokenView::SetLayers(std::string_view spriteLayer, std::string_view uiLayer) {
    SetSpriteLayer(TokenView().Image(), spriteLayer);
    SetSpriteLayer(TokenView().Orb(), spriteLayer);
    // The touch renderer moves with the sprites, so that the press order goes on matching what is
    // seen. The breaking orb is not moved here.
    if (auto* touch = GetComponent<engine::SpriteRenderer>())
        touch->SetSortingLayerName(std::string(spriteLayer));
    if (engine::Canvas* canvas = TokenView().UI())
        canvas->SetSortingLayerName(std::string(uiLayer));
}

void GameTokenView::BeginDrag() {
    SetLayers(C::SortingLayer_DraggedToken, C::SortingLayer_DraggedTokenUI);
}

void GameTokenView::EndDrag() {
    SetLayers(C::SortingLayer_Token, C::SortingLayer_TokenUI);
}

GameTokenView& GameTokenView::MakeTutorialCopy() {
    Game* game = Game::Instance();
    const engine::Template* source = game ? game->GamePrefabs().TokenView : nullptr;
    // Without a game, or without a template set in it, the built-in board template is used. Either
    // one must carry a GameTokenView, as the next lines rely on it.
    engine::Node& node = (source ? *source : BoardTemplates::TokenView()).Instantiate();
    node.GetTransform().SetLocalScale(GetTransform().LocalScale());
    GameTokenView& copy = *node.GetComponent<GameTokenView>();
    copy.BeginDrag();
    if (engine::HitArea* collider = copy.Collider()) engine::Node::Destroy(*collider);
    // The fading comes before the pointer is attached, which leaves the pointer at its full
    // opacity.
    for (engine::SpriteRenderer* sprite :
         node.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Color color = sprite->Color();
        color.a = TutorialCopyAlpha;
        sprite->SetColor(color);
    }
    ::TokenView& mine = TokenView();
    ::TokenView& look = copy.TokenView();
    // A spell is copied as an orb with its mana, other tokens as a basement with arrows, walls and
    // health.
    if (mine.Type() == TokenViewType::Spell) {
        look.SetOrb(mine.ResourcePath());
        look.SetMana(mine.Mana());
    } else {
        look.SetBasement(mine.ResourcePath(), mine.ArrowMask(), mine.WallMask(), false, false);
        look.SetHealth(mine.Health(), false);
    }
    if (LootSprite* image = mine.Image()) look.SetSkin(image->ResourcePath());
    if (game && game->GamePrefabs().TutorialPointer) {
        engine::Node& pointer = brask::Pool::Instantiate(*game->GamePrefabs().TutorialPointer);
        pointer.SetParent(node, false);
    }
    return copy;
}

void GameTokenView::OnPointerDown(engine::PointerEventData&) {
    Game* game = Game::Instance();
    ::UIHolder* hud = game ? game->UIHolder() : nullptr;
    AbilityTooltip* tooltip = hud ? hud->Tooltip() : nullptr;
    if (!tooltip) return;
    // The game is not null here, because the tooltip was reached through it. Outside the tutorial
    // a token without an ability still opens the tooltip.
    if (game->IsTutorial() && Ability == ::Ability::None) return;
    LootSprite* image = TokenView().Image();
    tooltip->Show(image ? image->LootData() : nullptr, Ability);
}

// Hides the tooltip without asking whether the press had opened one.
void GameTokenView::OnPointerUp(engine::PointerEventData&) {
    Game* game = Game::Instance();
    ::UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (AbilityTooltip* tooltip = hud ? hud->Tooltip() : nullptr) tooltip->Hide();
}
