/*
 * Chooses and carries out one pointer action at a time for the local player. Update looks first
 * for the end screen, then for a tutorial panel to close, and only then for a turn to play. Each
 * action is a routine held in _acting, and Update does nothing while it runs, so presses, drags
 * and releases never mix. Turns are drawn from the state's own list with the seeded generator,
 * then played through the same tokens, tiles and buttons a player uses.
 */
#include "client/battle/view/AutoPlayer.h"

#include <vector>

#include "client/battle/logic/DigitalVestrikStateObserver.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/EndGameUI.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/RotateTokenUI.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/tutorial/TutorialMessage.h"
#include "engine/core/Node.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int DragSteps = 6;
// Long enough for the glide onto the tile and the control to settle.
constexpr float SettleSeconds = 0.6f;

engine::Camera* BattleCamera() {
    Game* game = Game::Instance();
    return game && game->Camera() ? game->Camera() : engine::Camera::Main();
}

// World points, including the corners of HUD rects, go through the battle camera to become pointer
// positions.
engine::Vector2 ScreenOf(engine::Vector3 world) {
    engine::Camera* camera = BattleCamera();
    if (!camera) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

engine::Vector2 ScreenOf(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return ScreenOf((corners[0] + corners[2]) * 0.5f);
}

}  // namespace

engine::SyntheticInput AutoPlayer::Pointer() const {
    return engine::SyntheticInput(engine::InputSystem::Current(), _delivery);
}

void AutoPlayer::Update() {
    if (_acting.IsRunning() || !engine::InputSystem::Exists()) return;
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (!hud) return;
    if (::EndGameUI* end = hud->EndGameUI(); end && end->Shown()) {
        const auto* group = end->GetParts().canvasGroup;
        // The button is pressed once, and only after the screen has fully faded in.
        if (!_leftEndScreen && (!group || group->Alpha() >= 1))
            _acting = StartRoutine(LeaveEndScreen());
        return;
    }
    // The tutorial's panels wait for their close button, as a player would press it.
    for (TutorialMessage* message : TutorialMessage::Shown()) {
        engine::Node* close = message->CloseButton();
        if (TutorialMessage::Closable(message->Type()) && message->IsShown() &&
            message->Alpha() >= 1 && close) {
            _acting = StartRoutine(Click(ScreenOf(*close->GetComponent<engine::RectTransform>())));
            return;
        }
    }
    // No new turn starts outside the player's time to move, while a placed token is still awaited,
    // or while history is on show.
    if (!MoveToken::TokenMoveTime || MoveToken::AwaitingToken() || game->ShowingHistory() ||
        DigitalVestrikStateObserver::ShowingTurnHistory() || !game->HasCurrentState())
        return;
    // Only turns whose token and tile are on screen can be played by the pointer.
    std::vector<PlayersTurn> playable;
    for (const PlayersTurn& turn : game->CurrentState().PlayerState.AvailableTurns)
        if (game->Runtime().TokenAt(turn.TokenId) && game->Runtime().TileAt(turn.TargetTileId))
            playable.push_back(turn);
    if (playable.empty()) return;
    // Both bounds are inclusive, hence size() - 1; the check for an empty list above keeps that
    // from wrapping round. The turn is drawn before the rotations, and swapping the two draws
    // would change what a given seed plays.
    const PlayersTurn turn =
        playable[std::uniform_int_distribution<size_t>(0, playable.size() - 1)(_random)];
    const int rotations = std::uniform_int_distribution<int>(0, 3)(_random);
    _acting = StartRoutine(PlayTurn(turn.TokenId, turn.TargetTileId, rotations));
}

// Press and release fall in different frames so that each is handled on its own. The last wait
// lets the release take effect before the caller looks at the outcome.
engine::Routine AutoPlayer::Click(engine::Vector2 screen) {
    Pointer().Press(screen);
    co_await engine::NextFrame();
    Pointer().Release(screen);
    co_await engine::NextFrame();
}

// Drags the token to the tile, turns it by clicking Cw the given number of times, then confirms.
// The steps are spread over frames, and the control's visibility after the drag decides whether
// the token was set.
engine::Routine AutoPlayer::PlayTurn(int tokenId, int tileId, int rotations) {
    Game* game = Game::Instance();
    GameTokenView* token = game ? game->Runtime().TokenAt(tokenId) : nullptr;
    Tile* tile = game ? game->Runtime().TileAt(tileId) : nullptr;
    if (!token || !tile) co_return;
    // The middle of the token's picture, over its stand.
    const engine::Vector3 lift{0, 0.2f * token->GetTransform().LossyScale().y, 0};
    const engine::Vector2 from = ScreenOf(token->GetTransform().Position() + lift);
    const engine::Vector2 to = ScreenOf(tile->GetTransform().Position());
    Pointer().Press(from);
    co_await engine::NextFrame();
    for (int step = 1; step <= DragSteps; ++step) {
        // Moves in equal parts and ends exactly on the tile: from x = 100 to x = 400 the six steps
        // are 150, 200, 250, 300, 350 and 400.
        Pointer().Move(from + (to - from) * (static_cast<float>(step) / DragSteps));
        co_await engine::NextFrame();
    }
    Pointer().Release(to);
    co_await engine::Seconds(SettleSeconds);
    // The battle may have ended during the wait, so the game and its control are looked up afresh.
    game = Game::Instance();
    RotateTokenUI* control = game && game->UIHolder() ? game->UIHolder()->RotateTokenUI() : nullptr;
    if (!control || !control->IsVisible()) {
        // The token did not set: back to the hand, and another turn is chosen next frame.
        MoveToken::ResetMovingState();
        co_return;
    }
    // Without active arrows the token keeps its rotation and goes straight to confirming.
    if (engine::Node* arrows = control->Arrows(); arrows && arrows->ActiveSelf()) {
        engine::Node* cw = arrows->FindChild("Cw");
        for (int i = 0; i < rotations && cw; ++i)
            co_await Click(ScreenOf(cw->GetTransform().Position()));
    }
    if (engine::Node* apply = control->ApplyButton())
        co_await Click(ScreenOf(apply->GetTransform().Position()));
    // A turn counts only if the confirm click left the game waiting for that token; otherwise
    // Update is free to choose again.
    if (MoveToken::AwaitingToken()) ++_turnsPlayed;
}

engine::Routine AutoPlayer::LeaveEndScreen() {
    Game* game = Game::Instance();
    ::EndGameUI* end = game && game->UIHolder() ? game->UIHolder()->EndGameUI() : nullptr;
    engine::Node* ok = end ? end->GetParts().okButton : nullptr;
    auto* rect = ok ? ok->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) co_return;
    // Set only once the button is found, so an end screen without one yet is tried again on a
    // later frame.
    _leftEndScreen = true;
    co_await Click(ScreenOf(*rect));
}
