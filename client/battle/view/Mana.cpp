/*
 * Flies a mana orb between a tile and a player's counter, in anchored canvas coordinates.
 * MoveToManaCounter and MoveToTile are the two whole journeys, and both end by giving the node
 * back to the pool, so the orb must not be used after them. The Move overloads fill in a missing
 * start or scale from the orb's present state and end in the one that runs the tween.
 */
#include "client/battle/view/Mana.h"

#include "brask/animation/Easing.h"
#include "brask/pooling/Pool.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/tutorial/TutorialMessage.h"
#include "client/data/DataBase.h"
#include "client/scenes/CameraExtension.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace {

// Returns the first panel with this id, or null when there is no game, no HUD or no match.
PlayerUI* PanelOf(const std::string& playerId) {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (!hud) return nullptr;
    for (PlayerUI* panel : hud->PlayersUI())
        if (panel && panel->PlayerId() == playerId) return panel;
    return nullptr;
}

// The fraction is not clamped: from 10 to 20 a value of 1.2 gives 22, so an easing that overshoots
// shows as such.
engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Without a RectTransform the moves still take their time but change nothing.
void Mana::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
}

engine::Vector2 Mana::TileAnchoredPosition(int tileId) {
    Game* game = Game::Instance();
    Tile* tile = game ? game->Runtime().TileAt(tileId) : nullptr;
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    engine::Canvas* front = hud ? hud->FrontCanvas() : nullptr;
    auto* canvasRect = front ? front->GetComponent<engine::RectTransform>() : nullptr;
    // The tile is tested first: it can only be found through the game, so the camera test after it
    // has a game to ask.
    if (!tile || !game->Camera() || !canvasRect) return DefaultStart;
    return CameraExtension::WorldToAnchoredPosition(
        *game->Camera(), Sticking::CellIndexToCoords(tile->CellIndex(), false), *canvasRect);
}

// The orb rises from the tile while its scale changes, waits, is explained if this is the local
// player's tutorial, and then flies to the counter while its scale goes back.
engine::Routine Mana::MoveToManaCounter(std::string playerId, int tileId, bool tutorial) {
    const engine::Vector2 start = TileAnchoredPosition(tileId);
    const engine::Vector2 up = start + engine::Vector2(0, MoveUpDelta);
    const bool local = DataBase::Udb() && DataBase::Udb()->PlayerId == playerId;
    // The base scale is used at both ends of the journey. The scale at the top is the same for
    // both players and is not multiplied by the base.
    const float base = local ? 1 : EnemyPlayerManaScaleMultiplier;
    co_await Move(MoveUpDuration, brask::Easing::CircEaseOut, start, up, base,
                  MoveUpScaleMultiplier);
    co_await engine::Seconds(WaitBeforeMoveToCounter);
    if (tutorial && local) co_await ExplainInTheTutorial(up);
    // Without a panel there is no target and the flight is skipped, but the orb still goes back to
    // the pool.
    if (PlayerUI* panel = PanelOf(playerId))
        co_await Move(MoveToManaCounterDuration, brask::Easing::QuartEaseIn, up,
                      panel->ManaPosition(), MoveUpScaleMultiplier, base);
    brask::Pool::Destroy(GetNode());
}

engine::Routine Mana::ExplainInTheTutorial(engine::Vector2 up) {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (!hud) co_return;
    // The halo lies just behind the orb while the explanation is up.
    engine::Node& halo = brask::Pool::Instantiate(hud->HaloPrefab());
    engine::Node* canvas = GetNode().Parent();
    if (canvas) {
        halo.SetParent(*canvas, false);
        // Taking the orb's index pushes the orb one place on: with the orb at 3, the halo gets 3
        // and the orb 4, and so the orb is drawn over it.
        halo.SetSiblingIndex(GetNode().SiblingIndex());
    }
    if (auto* rect = halo.GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(_rectTransform ? _rectTransform->AnchoredPosition() : up);
    // The message may stay up for long, and the halo can disappear meanwhile; the handle shows
    // whether it is still there to give back.
    engine::Handle<engine::Node> haloHandle = &halo;
    // The message is placed from the top of the rise: (100, 400) gives (95, 150).
    co_await TutorialMessage::ShowAndWait(TutorialMessageType::ShowManaExplanation,
                                          {up.x - 5, up.y - 250}, false);
    if (haloHandle) brask::Pool::Destroy(*haloHandle);
}

// The reverse journey, at the orb's present scale. Without a panel it starts from DefaultStart and
// is not skipped.
engine::Routine Mana::MoveToTile(std::string playerId, int tileId) {
    PlayerUI* panel = PanelOf(playerId);
    const engine::Vector2 start = panel ? panel->ManaPosition() : DefaultStart;
    co_await Move(MoveToManaCounterDuration, brask::Easing::QuartEaseIn, start,
                  TileAnchoredPosition(tileId));
    brask::Pool::Destroy(GetNode());
}

engine::Routine Mana::Move(float duration, brask::Tweener::EasingFunction easing,
                           engine::Vector2 start, engine::Vector2 finish) {
    // The x scale stands for the whole scale, since the tween sets x and y alike.
    const float scale = _rectTransform ? _rectTransform->GetTransform().LocalScale().x : 1;
    co_await Move(duration, easing, start, finish, scale, scale);
}

engine::Routine Mana::Move(float duration, brask::Tweener::EasingFunction easing,
                           engine::Vector2 finish) {
    // Without a rect the start equals the finish, so the move is just a wait.
    const engine::Vector2 start = _rectTransform ? _rectTransform->AnchoredPosition() : finish;
    co_await Move(duration, easing, start, finish);
}

engine::Routine Mana::Move(float duration, brask::Tweener::EasingFunction easing,
                           engine::Vector2 start, engine::Vector2 finish, float startScale,
                           float finishScale) {
    // The step holds a handle and not the component itself, so an orb destroyed in mid-flight is
    // noticed and left alone.
    engine::Handle<engine::RectTransform> rect = _rectTransform;
    co_await brask::Tweener(
        duration,
        [rect, start, finish, startScale, finishScale](float p) {
            if (!rect) return;
            rect->SetAnchoredPosition(Lerp(start, finish, p));
            // Position and scale share the eased fraction: from 1 to 1.5, halfway gives 1.25.
            const float s = startScale + (finishScale - startScale) * p;
            rect->GetTransform().SetLocalScale(engine::Vector3(s, s, 1));
        },
        easing);
}

// Starts from the orb's present place and scale, for a move that also changes its size.
engine::Routine Mana::Move(float duration, brask::Tweener::EasingFunction easing,
                           engine::Vector2 finish, float finishScale) {
    const engine::Vector2 start = _rectTransform ? _rectTransform->AnchoredPosition() : finish;
    const float scale = _rectTransform ? _rectTransform->GetTransform().LocalScale().x : 1;
    co_await Move(duration, easing, start, finish, scale, finishScale);
}
