/*
 * Moves battle tokens between the hand, the point above a tile and the tile itself, as coroutines
 * built on a tweener. Tokens and tiles come as handles and are tested again after a wait before
 * they are used, since they may be destroyed while a routine is suspended. HangTokenOverTile lifts
 * the token to the dragged layers, and DropOnTile lets it fall and puts it back on the normal
 * ones. ReturnToHand brings it back to its slot and restores what a spell lost on the way.
 */
#include "client/battle/view/GameTokenViewAnimations.h"

#include <cmath>
#include <memory>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "brask/pooling/Pool.h"
#include "brask/types/BSpline2.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/logic/TokenUtils.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Hands.h"
#include "client/battle/view/MapScaler.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/tutorial/TutorialMessage.h"
#include "client/sound/SoundController.h"
#include "client/ui/TokenLootData.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Handle = engine::Handle<GameTokenView>;

// How much faster the rise of a token already standing over its tile goes.
constexpr float QuickRiseFactor = 8;
// World units of sideways distance within which a token counts as already standing over its tile.
constexpr float SameColumn = 0.01f;
// Seconds the tutorial copy rests before each glide.
constexpr float TutorialPause = 0.5f;

UIHolder* Hud() {
    Game* game = Game::Instance();
    return game ? game->UIHolder() : nullptr;
}

float AboveTileScale() {
    UIHolder* hud = Hud();
    return hud ? hud->AboveTileScale() : 1;
}

// The hand scale depends on whose token it is, since the HUD keeps one scale for the local player
// and one for the enemy. Without a HUD it is 1.
float HandScale(const GameTokenView& token) {
    UIHolder* hud = Hud();
    if (!hud) return 1;
    return PlayerUtils::IsLocal(token.PlayerId) ? hud->PlayerOnDeckScale()
                                                : hud->EnemyOnDeckScale();
}

engine::Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

// The hover point: a tile at y 2 gives y 2.3, with x and z unchanged.
engine::Vector3 Over(const Tile& tile) {
    return tile.GetTransform().Position() +
           engine::Vector3{0, GameTokenViewAnimations::TokenMoveUpDelta, 0};
}

// Moves the token between two world positions and scales it between two local scales.
engine::Routine Move(Handle token, engine::Vector3 from, engine::Vector3 to,
                     engine::Vector3 fromScale, engine::Vector3 toScale, float duration,
                     brask::Tweener::EasingFunction easing) {
    co_await brask::Tweener(
        duration,
        [token, from, to, fromScale, toScale](float t) {
            // A token destroyed halfway does not end the tween; the remaining steps do nothing,
            // and the awaiting routine resumes at the usual time.
            if (!token) return;
            engine::Transform& transform = token->GetTransform();
            transform.SetPosition(engine::Vector3::Lerp(from, to, t));
            transform.SetLocalScale(engine::Vector3::Lerp(fromScale, toScale, t));
        },
        easing);
}

engine::Routine Scale(Handle token, engine::Vector3 from, engine::Vector3 to, float duration) {
    co_await brask::Tweener(
        duration,
        [token, from, to](float t) {
            if (token) token->GetTransform().SetLocalScale(engine::Vector3::Lerp(from, to, t));
        },
        brask::Easing::CubicEaseIn);
}

// Null when there is no image, no loot data, or loot of another type. The pointer is borrowed from
// the image's data, so do not keep it across a wait.
const TokenLootData* LootOf(GameTokenView& token) {
    LootSprite* image = token.TokenView().Image();
    return image ? dynamic_cast<const TokenLootData*>(image->LootData().get()) : nullptr;
}

}  // namespace

engine::Routine GameTokenViewAnimations::HangTokenOverTile(Handle token, engine::Handle<Tile> tile,
                                                           std::string playerId) {
    if (!token || !tile) co_return;
    token->BeginDrag();
    // For the local player just the layers change here; the motion belongs to
    // HangPlayerTokenOverTile.
    if (PlayerUtils::IsLocal(playerId)) co_return;
    const engine::Vector3 p0 = token->GetTransform().Position();
    const engine::Vector3 s0 = token->GetTransform().LocalScale();
    const engine::Vector3 p1 = Over(*tile);
    // With the token at x 1.995 and the tile at x 2 the gap of 0.005 is under SameColumn, and the
    // rise takes 0.7 / 8 = 0.0875 seconds in place of 0.7.
    const float duration =
        std::abs(p0.x - p1.x) < SameColumn ? TokenMoveSpeed / QuickRiseFactor : TokenMoveSpeed;
    // The scale stays as it is during the flight and changes in a second, short step once the
    // token hovers.
    co_await Move(token, p0, p1, s0, s0, duration, brask::Easing::CubicEaseIn);
    if (!token) co_return;
    co_await Scale(token, s0, Uniform(AboveTileScale()), TokenDropSpeed);
}

engine::Routine GameTokenViewAnimations::HangPlayerTokenOverTile(Handle token,
                                                                 engine::Handle<Tile> tile) {
    if (!token || !tile) co_return;
    // A spell's mana panel stays hidden from here on, until ReturnToHand shows it again.
    if (token->TokenView().Type() == TokenViewType::Spell) token->HideMana();
    co_await Move(token, token->GetTransform().Position(), Over(*tile),
                  token->GetTransform().LocalScale(), Uniform(AboveTileScale()), TokenDropSpeed,
                  brask::Easing::CubicEaseIn);
}

// Lets the token fall from where it is to the tile, then breaks a spell's orb, shows the landing
// effect and ends the drag. If the token or the tile disappears during the fall, all that follows
// the fall is left out.
engine::Routine GameTokenViewAnimations::DropOnTile(Handle token, engine::Handle<Tile> tile) {
    if (!token || !tile) co_return;
    const bool spell = token->TokenView().Type() == TokenViewType::Spell;
    const engine::Vector3 p0 = token->GetTransform().Position();
    const engine::Vector3 p1 = tile->GetTransform().Position();
    if (!spell) tile->UpdateCrown(false);
    if (const std::optional<SoundKey> clip = token->TokenView().ActionClip())
        SoundController::Instance().Play(*clip, 0);

    // The fall runs on the battle controller, so that it ends even if the token is taken away.
    Game* game = Game::Instance();
    // The fall starts at the hover scale whatever the token's present scale is, so a token that
    // was not hung over the tile first would jump in size.
    engine::Routine fall = Move(token, p0, p1, Uniform(AboveTileScale()),
                                Uniform(MapScaler::Scale()), DropSpeed, brask::Easing::CubicEaseIn);
    if (game) {
        // Polling the handle keeps the fall a routine of its own: stopping this one does not stop
        // the fall.
        const engine::RoutineHandle running = game->StartRoutine(std::move(fall));
        while (running.IsRunning())
            co_await engine::NextFrame();
    } else {
        co_await std::move(fall);
    }
    if (!token || !tile) co_return;

    if (spell) {
        token->HideMana();
        // The wait that BreakOrb returns is dropped on purpose of timing: the landing effect
        // appears while the orb is still breaking.
        token->BreakOrb();
    }
    const TokenLootData* loot = LootOf(*token);
    const engine::Template* own = loot ? loot->DropEffect : nullptr;
    const engine::Template* standard = game ? game->GamePrefabs().DropEffect : nullptr;
    // The token's own effect goes before the standard one; with neither, the landing shows no
    // effect.
    if (const engine::Template* effect = own ? own : standard) {
        engine::Node& node = brask::Pool::Instantiate(*effect);
        node.SetParent(tile->GetNode(), false);
        node.GetTransform().SetLocalPosition({0, 0, 0});
        // The standard effect is shared by both sides and so takes the owner's colour, while a
        // token's own effect keeps the colours of its art.
        if (!own) {
            for (auto* sprite : node.GetComponentsInChildren<engine::SpriteRenderer>(true))
                sprite->SetColor(Tile::OwnerColor(token->PlayerId));
        }
    }
    // Ending the drag last keeps the token on the dragged layers for the whole fall.
    token->EndDrag();
}

engine::Routine GameTokenViewAnimations::ReturnToHand(Handle token, engine::Handle<Tile> tile,
                                                      DirectionMask wallMask) {
    if (!token) co_return;
    const engine::Vector3 hand = TokenUtils::GetPositionInHand(token->RuntimeId);
    // A token already at its place skips the walls, the shadow and the flight, but a spell still
    // gets its orb and mana back below.
    if (token->GetTransform().Position() != hand) {
        TokenView& view = token->TokenView();
        // The walls are put back before the shadow is cast, because the shadow takes its wall mask
        // from the view.
        if (view.Type() == TokenViewType::Unit)
            view.SetBasement(view.ResourcePath(), view.ArrowMask(), wallMask, false, false);
        Game* game = Game::Instance();
        if (game && game->Hands()) {
            auto& shadows = game->Runtime().TokenShadowInstances;
            const auto id = static_cast<size_t>(token->RuntimeId);
            // RuntimeId starts at -1, which the cast turns into a huge index; the sign and size
            // tests keep such a token away from the shadow list.
            if (token->RuntimeId >= 0 && id < shadows.size())
                game->Hands()->CastTokenShadow(shadows[id], view.ArrowMask().ToInt(),
                                               view.WallMask().ToInt());
        }
        // Without a tile the control point stays at the start, so the path has no sideways bend.
        engine::Vector3 control = token->GetTransform().Position();
        if (tile) {
            tile->UpdateCrown(false);
            // None and Invalid have no delta: the tile's own cell.
            const engine::Vector2Int cell = tile->CellIndex() + token->TakeDamageDirection.Delta();
            // Doubling the coordinates puts the control point twice as far from the origin: (1, 2)
            // becomes (2, 4). This makes the token swing out on its way instead of going straight
            // to the hand.
            control = Sticking::CellIndexToCoords(cell, false) * 2;
        }
        const brask::BSpline2 path(token->GetTransform().Position(), control, hand);
        const engine::Vector3 fromScale = token->GetTransform().LocalScale();
        const engine::Vector3 toScale = Uniform(HandScale(*token));
        co_await brask::Tweener(
            TokenMoveSpeed,
            [token, path, fromScale, toScale](float t) {
                if (!token) return;
                token->GetTransform().SetPosition(path.GetPoint(t));
                token->GetTransform().SetLocalScale(engine::Vector3::Lerp(fromScale, toScale, t));
            },
            brask::Easing::QuadEaseOut);
        if (!token) co_return;
        // Cleared after use, so that a later return without a new hit bends by the tile's own cell
        // and not by an old direction.
        token->TakeDamageDirection = Direction::None;
    }
    if (token->TokenView().Type() == TokenViewType::Spell) {
        token->RestoreOrb();
        token->ShowMana();
    }
}

// The position starts from startPos, not from where the token is now, while the scale starts from
// the present one. The sorting layers are not touched here.
engine::Routine GameTokenViewAnimations::RevertPlayerTokenOverTileState(Handle token,
                                                                        engine::Vector3 startPos,
                                                                        engine::Vector3 endPos) {
    if (!token) co_return;
    co_await Move(token, startPos, endPos, token->GetTransform().LocalScale(),
                  Uniform(HandScale(*token)), TokenDropSpeed, brask::Easing::CubicEaseIn);
}

// Repeats pause and glide while the turn stays the same, then hides the tutorial messages and
// destroys the token's node. Pass it a copy, such as the one from MakeTutorialCopy, and not a
// token in play.
engine::Routine GameTokenViewAnimations::TutorialMovement(Handle token, engine::Vector3 start,
                                                          engine::Vector3 finish, float duration) {
    Game* game = Game::Instance();
    if (!game || !token) co_return;
    // The condition is tested after waits, when the game itself may be gone; the handle turns that
    // case into a plain false.
    const engine::Handle<Game> controller(game);
    const int32_t turn = game->CurrentState().CurrentTurn;
    const auto stillThisTurn = [controller, turn] {
        return controller && controller->CurrentState().CurrentTurn == turn;
    };
    while (token && stillThisTurn()) {
        co_await engine::Seconds(TutorialPause);
        // The turn may have changed during the pause. A glide that has begun is not cut short, so
        // a change in its middle is noticed when it ends.
        if (!token || !stillThisTurn()) break;
        const engine::Vector3 scale = token->GetTransform().LocalScale();
        // Each round begins at start again: the copy rests at finish for the pause and then jumps
        // back.
        co_await Move(token, start, finish, scale, scale, duration, brask::Easing::CubicEaseInOut);
    }
    TutorialMessage::HideAll();
    if (token) engine::Node::Destroy(token->GetNode());
}
