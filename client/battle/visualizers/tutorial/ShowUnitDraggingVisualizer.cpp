/*
 * Runs a drag lesson through events rather than a routine: Visualize sets the scene, subscribes to
 * the token's MoveToken and returns nothing for playback to wait on. From then on the handlers
 * advance the lesson, sharing one Lesson through Current(). The first drag removes the copy and
 * the hint, the first drop reports a phase and picks which buttons pulse, a rotation is compared
 * with the required arrows, and a placement is either refused or reports the next phase and ends
 * the subscriptions.
 */
#include "client/battle/visualizers/tutorial/ShowUnitDraggingVisualizer.h"

#include <string>

#include "client/battle/logic/Game.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/GameTokenViewAnimations.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/RotateTokenUI.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/tutorial/TutorialMessage.h"
#include "client/scenes/CameraExtension.h"
#include "client/services/analytics/TutorialHelper.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "protocol/model/C.h"
#include "protocol/model/TutorialShowUnitDragging.h"

namespace {

// The hand's fingertip rests a little below the token's centre, the hand itself beside it.
constexpr engine::Vector3 FingertipOffset{0.15f, -0.35f, 0};
constexpr int PointerOrder = 100;

// The phases of a lesson: its drop, and its confirmation one later.
constexpr int DroppedPhaseOffset = 2;
// Lessons on turns 0, 2, 4 and 6 report phases 2 to 9 without overlap: turn 2, for example,
// reports 4 on its drop and 5 on its confirmation.
constexpr int AcceptedPhaseOffset = 3;

// The turns of a lesson that wants the rotate control's confirm button pressed at once.
constexpr std::int32_t FirstTurn = 0;

// Whether some number of quarter turns takes the arrows to the wanted ones.
bool Reachable(DirectionMask arrows, DirectionMask wanted) {
    // Four quarter turns come back to the start, so a mask not met by then can never be met. A
    // token with only N and S shows N+S or E+W and so never reaches S+W.
    for (int quarter = 0; quarter < 4; ++quarter, arrows = arrows.NextCW4())
        if (arrows == wanted) return true;
    return false;
}

RotateTokenUI* RotateControl() {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    return hud ? hud->RotateTokenUI() : nullptr;
}

}  // namespace

const engine::Template& ShowUnitDraggingVisualizer::PointerTemplate() {
    // Built once and kept for the life of the program, which lets GamePrefabs store a plain
    // pointer to it.
    static const engine::Template prefab("TutorialPointer", [](engine::Node& root) {
        engine::Node& hand = root.AddChild("Hand");
        hand.GetTransform().SetLocalPosition(FingertipOffset);
        auto& renderer = hand.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingLayerName(std::string(C::SortingLayer_DraggedTokenUI));
        renderer.SetSortingOrder(PointerOrder);
        auto& picture = hand.AddComponent<LootSprite>();
        picture.SetSpriteRenderer(&renderer);
        picture.SetResourcePath("art/battle/TutorialHand");
    });
    return prefab;
}

std::optional<DirectionMask> ShowUnitDraggingVisualizer::RequiredArrows(std::int32_t turn) {
    if (turn == AttackTurn) return DirectionMask(Direction::E);
    // Masks are joined through their integer bits, so the match needs both arrows and no others.
    if (turn == BothTilesTurn)
        return DirectionMask(DirectionMask(Direction::S).ToInt() |
                             DirectionMask(Direction::W).ToInt());
    return std::nullopt;
}

GameTokenView* ShowUnitDraggingVisualizer::Copy() {
    return Current().copy.Get();
}

std::int32_t ShowUnitDraggingVisualizer::CurrentTurn() {
    Game* game = Game::Instance();
    // Without a battle the turn is -1, which matches none of the lesson turns.
    return game ? game->CurrentState().CurrentTurn : -1;
}

TutorialMessageType ShowUnitDraggingVisualizer::RotationHint(std::int32_t turn) {
    return turn == AttackTurn ? TutorialMessageType::ShowUnitAttack
                              : TutorialMessageType::RotateUnitToCaptureBothTiles;
}

std::optional<engine::Routine> ShowUnitDraggingVisualizer::Visualize(
    const State& state, const IHistoryItem& historyItem) {
    const auto& item = static_cast<const TutorialShowUnitDragging&>(historyItem);
    Game* game = Game::Instance();
    if (!game) return std::nullopt;
    GameTokenView* token = game->Runtime().TokenAt(item.TokenId);
    Tile* tile = game->Runtime().TileAt(item.TileId);
    MoveToken* move = token ? token->Move() : nullptr;
    if (!token || !tile || !move) {
        game->ReportBadInput("a drag lesson for a token or tile that is not on the board");
        return std::nullopt;
    }

    // The copy takes its pointing hand from the battle's templates.
    if (!game->GamePrefabs().TutorialPointer) {
        ::GamePrefabs prefabs = game->GamePrefabs();
        // The prefabs are edited as a copy and set back whole, and this must happen before
        // MakeTutorialCopy below.
        prefabs.TutorialPointer = &PointerTemplate();
        game->SetGamePrefabs(prefabs);
    }
    Lesson& lesson = Current();
    // What an earlier lesson left on the board goes first; overwriting its handles would leave its
    // copy and bubble with nobody to remove them.
    if (lesson.copy) engine::Node::Destroy(lesson.copy->GetNode());
    HideMessage();
    GameTokenView& copy = token->MakeTutorialCopy();
    lesson.copy = &copy;
    engine::Vector3 start = token->GetTransform().Position();
    start.z -= CopyLift;
    const engine::Vector3 at = tile->GetTransform().Position();
    // The finish takes x and y from the tile but z from the lifted start, so a token at z 0 has
    // its copy glide at -5 all the way instead of sinking into the board.
    const engine::Vector3 finish{at.x, at.y, start.z};
    copy.GetTransform().SetPosition(start);
    copy.StartRoutine(
        GameTokenViewAnimations::TutorialMovement(&copy, start, finish, GlideDuration));

    // A lesson whose arrows no turn of the token can reach asks for no turning: it would
    // hold the player's turn back for ever.
    lesson.required = RequiredArrows(state.CurrentTurn);
    if (lesson.required && !Reachable(token->TokenView().ArrowMask(), *lesson.required)) {
        game->ReportBadInput("a rotation lesson the token cannot turn to");
        // With no required arrows the handlers take their plain path: a drop stops the pulsing and
        // a placement is accepted as it stands.
        lesson.required.reset();
    }
    SetMessage(CreateMessage(state.CurrentTurn == SpellTurn ? TutorialMessageType::ShowSpellDragging
                                                            : TutorialMessageType::ShowUnitDragging,
                             at, HintOffset));
    // The handlers are static and find the lesson through Current(), so nothing of this visualizer
    // is captured and it need not outlive the call.
    lesson.dragged = move->Dragged.Subscribe([](GameTokenView&) { OnDragged(); });
    lesson.dropped = move->Dropped.Subscribe(&OnDropped);
    lesson.placed = move->Placed.Subscribe(&OnPlaced);
    lesson.rotated = move->Rotated.Subscribe(&OnRotated);
    return std::nullopt;
}

void ShowUnitDraggingVisualizer::OnDragged() {
    Lesson& lesson = Current();
    if (lesson.copy) engine::Node::Destroy(lesson.copy->GetNode());
    lesson.copy = nullptr;
    TutorialMessage::HideAll();
    SetMessage(nullptr);
    // The first drag is enough. A later pick-up must not come here again, or it would hide a
    // rotation hint the lesson has since put up.
    lesson.dragged.Reset();
}

void ShowUnitDraggingVisualizer::OnDropped(GameTokenView& token, int tileId) {
    Lesson& lesson = Current();
    const std::int32_t turn = CurrentTurn();
    TutorialHelper::PhaseReached(static_cast<TutorialPhase>(turn + DroppedPhaseOffset));
    // Later drops of the same token are ignored, so the phase is reported once; from here
    // OnRotated and OnPlaced carry the lesson on.
    lesson.dropped.Reset();
    if (turn == FirstTurn) {
        ShakeButtons(true, false);
    } else if (lesson.required) {
        // The token may already point the right way, in which case the confirm button pulses and
        // no rotation hint is shown.
        if (token.TokenView().ArrowMask() == *lesson.required) {
            ShakeButtons(true, false);
            return;
        }
        ShakeButtons(false, true);
        Game* game = Game::Instance();
        Tile* tile = game ? game->Runtime().TileAt(tileId) : nullptr;
        // The old bubble is hidden before SetMessage replaces the handle, since afterwards the
        // lesson could no longer reach it.
        HideMessage();
        if (tile)
            SetMessage(CreateMessage(RotationHint(turn), tile->GetTransform().Position(),
                                     RotationHintOffset));
    } else {
        ShakeButtons(false, false);
    }
}

void ShowUnitDraggingVisualizer::OnRotated(GameTokenView& token, int arrows) {
    Lesson& lesson = Current();
    if (!lesson.required) {
        ShakeButtons(false, false);
        return;
    }
    // The event carries the arrows as mask bits. On the attack lesson, turning to E pulses the
    // confirm button and hides the hint; turning on to S pulses the arrow buttons and brings the
    // hint back.
    if (DirectionMask(arrows) == *lesson.required) {
        ShakeButtons(true, false);
        HideMessage();
        return;
    }
    ShakeButtons(false, true);
    // HideMessage forgets the bubble at once, so this is null even while the old one is still
    // fading out, and a fresh hint appears. A hint still up is left alone.
    if (!Message())
        SetMessage(CreateMessage(RotationHint(CurrentTurn()), token.GetTransform().Position(),
                                 RotationHintOffset));
}

// The confirmation is judged by the arrows the token shows, not by which button pulses: a
// token taken back to the hand and set down again has lost its turning.
void ShowUnitDraggingVisualizer::OnPlaced(GameTokenView& token, bool& proceed) {
    Lesson& lesson = Current();
    const std::int32_t turn = CurrentTurn();
    if (lesson.required && token.TokenView().ArrowMask() != *lesson.required) {
        if (!Message())
            SetMessage(CreateMessage(RotationHint(turn), token.GetTransform().Position(),
                                     RotationHintOffset));
        if (TutorialMessage* message = Message()) message->ShakeText();
        ShakeButtons(false, true);
        // Refuses the placement. The subscriptions and the required arrows stay, so the player can
        // turn the token and confirm again.
        proceed = false;
        return;
    }
    TutorialHelper::PhaseReached(static_cast<TutorialPhase>(turn + AcceptedPhaseOffset));
    // The lesson is over: with the subscriptions and the requirement gone, further moves of this
    // token are no longer judged by it.
    lesson.placed.Reset();
    lesson.rotated.Reset();
    lesson.dropped.Reset();
    lesson.dragged.Reset();
    lesson.required.reset();
    ShakeButtons(false, false);
    HideMessage();
}

void ShowUnitDraggingVisualizer::ShakeButtons(bool apply, bool arrows) {
    if (RotateTokenUI* control = RotateControl()) {
        control->ShakeApplyButton = apply;
        control->ShakeArrowButtons = arrows;
    }
}

void ShowUnitDraggingVisualizer::HideMessage() {
    if (TutorialMessage* message = Message()) message->Hide();
    Current().message = nullptr;
}

TutorialMessage* ShowUnitDraggingVisualizer::Message() {
    Lesson& lesson = Current();
    TutorialMessage* message = lesson.message.Get();
    // Bubbles are pooled, so the handle may point at one that now shows something else. Each Show
    // raises its number: a lesson that stored 3 no longer owns the bubble once it reads 4, and
    // must not hide or shake it.
    return message && message->IsShown() && message->Showing() == lesson.messageShowing ? message
                                                                                        : nullptr;
}

void ShowUnitDraggingVisualizer::SetMessage(TutorialMessage* message) {
    Lesson& lesson = Current();
    lesson.message = message;
    // The number is read after Show has raised it, so a bubble must be shown before it is passed
    // in, as CreateMessage does.
    lesson.messageShowing = message ? message->Showing() : 0;
}

TutorialMessage* ShowUnitDraggingVisualizer::CreateMessage(TutorialMessageType type,
                                                           engine::Vector3 worldPosition,
                                                           engine::Vector2 offset) {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    engine::Canvas* front = hud ? hud->FrontCanvas() : nullptr;
    auto* canvasRect = front ? front->GetComponent<engine::RectTransform>() : nullptr;
    TutorialMessage* message = TutorialMessage::Create();
    if (!message) return nullptr;
    // Without a camera or canvas the offset alone is used, so the hint still appears, near the
    // middle of its canvas.
    engine::Vector2 position = offset;
    if (game && game->Camera() && canvasRect)
        position = position + CameraExtension::WorldToAnchoredPosition(*game->Camera(),
                                                                       worldPosition, *canvasRect);
    // The types this class asks for are small hints, for which Show returns no waiting routine, so
    // the result is dropped.
    message->Show(type, position, false);
    return message;
}
