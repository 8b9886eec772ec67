/*
 * Carries one token through a turn. OnPointerDown collects its allowed tiles and makes it
 * lastMovedToken, Update lets it follow the pointer, and OnPointerUp, or MoveToTile after a tap,
 * hands it to Accept or Return. Accept sets it on the tile and opens the rotate control, whose
 * events lead to OnRotate and OnApply; OnApply sends the turn and starts the fly-up. Tokens
 * coordinate through the Shared record, where lastMovedToken decides which one reacts. Return must
 * therefore run before that handle is cleared, or it does nothing.
 */
#include "client/battle/view/MoveToken.h"

#include <algorithm>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/assets/SoundKey.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/TileUtils.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/GameTokenViewAnimations.h"
#include "client/battle/view/RotateTokenUI.h"
#include "client/battle/view/ShadowElementsHolder.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/net/LPClient.h"
#include "client/sound/SoundController.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/game/RequestTurn.h"

namespace {

float DistanceSquared2D(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

GameRuntime* Runtime() {
    Game* game = Game::Instance();
    return game ? &game->Runtime() : nullptr;
}

// Null until the game has a state, so callers test one pointer instead of two conditions.
const State* CurrentState() {
    Game* game = Game::Instance();
    return game && game->HasCurrentState() ? &game->CurrentState() : nullptr;
}

RotateTokenUI* RotateControl() {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    return hud ? hud->RotateTokenUI() : nullptr;
}

bool RotateControlVisible() {
    RotateTokenUI* control = RotateControl();
    return control && control->IsVisible();
}

template <typename Visit>
void ForEachTile(Visit visit) {
    if (GameRuntime* runtime = Runtime()) {
        for (const auto& tile : runtime->TileInstances)
            if (tile) visit(*tile);
    }
}

// A pointer's screen position on the board's plane.
engine::Vector3 ScreenToBoard(engine::Vector2 screen) {
    Game* game = Game::Instance();
    // The battle's own camera comes first, then the main one; with neither, the pointer reads as
    // the board's origin.
    engine::Camera* camera = game && game->Camera() ? game->Camera() : engine::Camera::Main();
    if (!camera) return {};
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0));
    world.z = 0;
    return world;
}

// Lifts the token by the fly-up height over the duration, stopping where it is once cancelled.
engine::Routine Rise(engine::Handle<engine::Node> token, engine::Vector3 start, float duration) {
    // The offset is taken from the fixed start, not from the current position, so steps do not add
    // up. The handle is tested at each step because the token may go away during the rise.
    co_await brask::Tweener(duration, [token, start](float p) {
        if (MoveToken::FlyUpCanceled() || !token) return false;
        token->GetTransform().SetPosition(start +
                                          engine::Vector3(0, MoveToken::FlyUpHeight * p, 0));
        return true;
    });
}

bool IsLocalPlayer(const std::string& playerId) {
    return DataBase::Udb() && DataBase::Udb()->PlayerId == playerId;
}

}  // namespace

MoveToken::MoveTime& MoveToken::MoveTime::operator=(bool value) {
    Moves().tokenMoveTime = value;
    return *this;
}

MoveToken::MoveTime::operator bool() const {
    return Moves().tokenMoveTime;
}

GameTokenView* MoveToken::AwaitingToken() {
    return Moves().awaitingToken.Get();
}

void MoveToken::SetAwaitingToken(engine::Handle<GameTokenView> token) {
    Moves().awaitingToken = token;
}

float MoveToken::PingInterval() {
    return Moves().pingInterval;
}

void MoveToken::SetPingInterval(float value) {
    Moves().pingInterval = value;
}

bool MoveToken::FlyUpCanceled() {
    return Moves().flyUpCanceled;
}

MoveToken* MoveToken::LastMovedToken() {
    return Moves().lastMovedToken.Get();
}

MoveToken* MoveToken::SelectedToken() {
    return Moves().selectedToken.Get();
}

void MoveToken::Awake() {
    _tokenView = GetComponent<GameTokenView>();
}

// Clears just the shared entries that point at this token, leaving another token's move alone.
void MoveToken::OnDestroy() {
    if (Moves().lastMovedToken == this) Moves().lastMovedToken = nullptr;
    if (Moves().selectedToken == this) Moves().selectedToken = nullptr;
}

int MoveToken::TileAt(engine::Vector3 worldPoint) {
    return TileUtils::FindNearestTileId(worldPoint, StickingDistance);
}

// The sign test turns down the -1 that stands for no tile, so TileAt's result can be passed in
// directly.
bool MoveToken::IsAvailable(int tileId) const {
    return tileId >= 0 && std::find(_availableTileIds.begin(), _availableTileIds.end(), tileId) !=
                              _availableTileIds.end();
}

void MoveToken::OnPointerDown(engine::PointerEventData&) {
    // A second press on the token already in play changes nothing here; its release is still
    // handled by OnPointerUp.
    if (!TokenMoveTime || Moves().lastMovedToken == this || !_tokenView) return;
    GameTokenView& token = *_tokenView;
    const State* state = CurrentState();
    std::vector<int> available;
    if (state) {
        // The allowed tiles are copied at pick-up and serve shading, snapping and dropping until
        // the next pick-up.
        for (const PlayersTurn& turn : state->PlayerState.AvailableTurns)
            if (turn.TokenId == token.RuntimeId) available.push_back(turn.TargetTileId);
    }
    if (IsLocalPlayer(token.PlayerId) && !available.empty()) {
        _availableTileIds = std::move(available);
        _initialPosition = GetTransform().Position();
        _dragged = false;
        _shadow = nullptr;
        if (GameRuntime* runtime = Runtime())
            if (engine::Node* marker = runtime->TokenShadowAt(token.RuntimeId))
                _shadow = marker->GetComponent<ShadowElementsHolder>();
        token.BeginDrag();
        // The other token has to go back before this one takes over: its Return acts only while it
        // is lastMovedToken, and it also clears that handle and the tile shading, which are set
        // again just below.
        if (MoveToken* other = Moves().lastMovedToken.Get(); other && other != this)
            other->Return();
        Moves().lastMovedToken = this;
        ShadeTiles();
        SoundController::Instance().Play(SoundKey::GrabUnit, 0);
        Dragged.Invoke(token);
        return;
    }
    // A press on a token that cannot be picked up counts as a tap on its tile when a spell is
    // selected, so a spell can be aimed at an occupied tile.
    MoveToken* selected = Moves().selectedToken.Get();
    if (selected && selected->_tokenView && IsSpell(selected->_tokenView->Ability) && token.Tile)
        MoveToTile(token.Tile->RuntimeId());
}

void MoveToken::Update() {
    if (Moves().lastMovedToken != this || !engine::InputSystem::Exists()) return;
    const engine::InputSystem& input = engine::InputSystem::Current();
    const engine::Vector3 p = ScreenToBoard(input.PointerPosition());
    const int tileId = TileAt(p);
    // The token stops following while it waits for a tile tap, once the pointer is released, and
    // while the rotate control is open over a chosen tile.
    if ((_shadow && _shadow->Selected()) || !input.PointerHeld() || RotateControlVisible()) return;
    if (!_dragged) {
        // The distance runs from the token's resting place. A pointer 0.4 away gives 0.16 and is
        // still a tap; 0.6 away gives 0.36 and starts the drag.
        if (DistanceSquared2D(p, _initialPosition) <= DragThresholdSquared) return;
        _dragged = true;
    }
    GameRuntime* runtime = Runtime();
    Tile* tile = runtime ? runtime->TileAt(tileId) : nullptr;
    if (tile && IsAvailable(tileId)) {
        _targetPosition = tile->GetTransform().Position();
        _targetPosition.z = 0;
    } else {
        SnapToPoint(p, true);
    }
    engine::Transform& transform = GetTransform();
    // Over an allowed tile each frame covers half of the remaining way: from 0 towards 8 the token
    // passes 4, 6 and 7. Elsewhere SnapToPoint has already put it on the target, so the average
    // leaves it there.
    transform.SetPosition((transform.Position() + _targetPosition) * 0.5f);
}

void MoveToken::SnapToPoint(engine::Vector3 position, bool instant) {
    _targetPosition = engine::Vector3(position.x, position.y, 0);
    if (instant) GetTransform().SetPosition(_targetPosition);
}

void MoveToken::OnPointerUp(engine::PointerEventData& eventData) {
    if (Moves().lastMovedToken != this) return;
    const int tileId = TileAt(ScreenToBoard(eventData.position));
    const bool available = IsAvailable(tileId);
    const bool visible = RotateControlVisible();
    if (_dragged) {
        if (available) {
            // With the rotate control open the token was resting on its earlier tile, so it glides
            // to the new one; otherwise it has been following the pointer and is set down
            // directly.
            Accept(tileId, visible);
        } else if (!(visible && Game::Instance() && Game::Instance()->IsTutorial())) {
            Return();
        }
    } else if (visible) {
        Return();
    } else {
        // A tap without a drag selects the token, and MoveToTile finishes the move when a tile is
        // tapped.
        if (_shadow) _shadow->SetSelected(true);
        Moves().selectedToken = this;
    }
}

void MoveToken::MoveToTile(int tileId) {
    MoveToken* selected = Moves().selectedToken.Get();
    if (!selected) {
        // With no token selected, a tile tap takes back whatever move is in progress.
        ResetMovingState();
        return;
    }
    if (!selected->_shadow || !selected->_shadow->Selected()) return;
    selected->_shadow->SetSelected(false);
    if (selected->IsAvailable(tileId)) {
        selected->Accept(tileId, true);
        // From here on the tapped move counts as dragged, so a later release takes the drag branch
        // of OnPointerUp instead of returning the token because the rotate control is open.
        selected->_dragged = true;
    } else {
        selected->Return();
    }
    Moves().selectedToken = nullptr;
}

void MoveToken::ResetMovingState() {
    if (MoveToken* moved = Moves().lastMovedToken.Get()) moved->Return();
    Moves().selectedToken = nullptr;
}

// Raising the cancel flag also ends a rise still running. The round-trip estimate is left alone.
void MoveToken::ForgetMove() {
    TokenMoveTime = false;
    Moves().lastMovedToken = nullptr;
    Moves().selectedToken = nullptr;
    Moves().awaitingToken = nullptr;
    Moves().flyUpCanceled = true;
}

void MoveToken::Accept(int tileId, bool tween) {
    GameRuntime* runtime = Runtime();
    Tile* tile = runtime ? runtime->TileAt(tileId) : nullptr;
    if (!tile || !_tokenView) return;
    GameTokenView& token = *_tokenView;
    const engine::Vector3 p = tile->GetTransform().Position();
    const bool withArrows =
        !token.TokenView().ArrowMask().IsEmpty() || !token.TokenView().WallMask().IsEmpty();
    // An earlier glide or hover would go on moving the token against the new placement.
    StopRoutine(_glide);
    if (tween) {
        // A different tile closes the control so that it reopens at the new place below; on the
        // same tile it stays open.
        if (tileId != _lastAcceptionTileId) HideRotateUI();
        _glide = StartRoutine(Glide(p, tile));
    } else {
        GetTransform().SetPosition(p);
        _glide = StartRoutine(GameTokenViewAnimations::HangPlayerTokenOverTile(&token, tile));
    }
    if (!RotateControlVisible()) ShowRotateUI(p, withArrows);
    // BlinkTargetTiles looks for neighbours of this tile, so it has to be stored first.
    _lastAcceptionTileId = tileId;
    UnshadeTiles();
    BlinkTargetTiles(token.TokenView().ArrowMask().ToInt());
    Dropped.Invoke(token, tileId);
}

engine::Routine MoveToken::Glide(engine::Vector3 to, engine::Handle<Tile> tile) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 from = transform.Position();
    co_await brask::Tweener(
        DropToTileDuration,
        [&transform, from, to](float p) {
            transform.SetPosition(engine::Vector3::Lerp(from, to, p));
        },
        brask::Easing::CubicEaseOut);
    co_await GameTokenViewAnimations::HangPlayerTokenOverTile(_tokenView, tile);
}

// Blinks the owned, playable neighbours the arrows point at, whichever player owns them. Old
// blinking is cleared before the early return, so none is left over from an earlier tile or
// rotation.
void MoveToken::BlinkTargetTiles(int arrowMask) {
    ResetBlinking();
    const State* state = CurrentState();
    GameRuntime* runtime = Runtime();
    if (_lastAcceptionTileId < 0 || !state || !runtime) return;
    const DirectionMask mask(arrowMask);
    for (const Direction& side : Direction::All4) {
        if (!mask.Contains(side)) continue;
        Tile* neighbour =
            runtime->TileAt(TileUtils::GetAdjacentTileId(*state, _lastAcceptionTileId, side));
        if (neighbour && neighbour->Playable() && !IsEmptyGuid(neighbour->PlayerId()))
            neighbour->SetBlink(true);
    }
}

void MoveToken::ResetBlinking() {
    ForEachTile([](Tile& tile) { tile.SetBlink(false); });
}

void MoveToken::ShadeTiles() {
    ForEachTile([this](Tile& tile) { tile.SetShaded(!IsAvailable(tile.RuntimeId())); });
}

void MoveToken::UnshadeTiles() {
    ForEachTile([](Tile& tile) { tile.SetShaded(false); });
}

void MoveToken::ShowRotateUI(engine::Vector3 worldPosition, bool withArrows) {
    // Hiding first empties both subscriptions, so a reopened control reports to this token once.
    HideRotateUI();
    RotateTokenUI* control = RotateControl();
    if (!control) return;
    control->Show(worldPosition, withArrows);
    _rotatedSubscription = control->Rotated.Subscribe([this](int delta) { OnRotate(delta); });
    _appliedSubscription = control->Applied.Subscribe([this] { OnApply(); });
}

void MoveToken::HideRotateUI() {
    if (RotateTokenUI* control = RotateControl()) control->Hide();
    _rotatedSubscription = {};
    _appliedSubscription = {};
}

// Turns arrows and walls together and keeps the picture. It leaves _rotation alone; OnRotate and
// Return do the counting.
void MoveToken::TurnMasks(bool clockwise) {
    if (!_tokenView) return;
    ::TokenView& view = _tokenView->TokenView();
    const DirectionMask arrows =
        clockwise ? view.ArrowMask().NextCW4() : view.ArrowMask().NextCCW4();
    const DirectionMask walls = clockwise ? view.WallMask().NextCW4() : view.WallMask().NextCCW4();
    view.SetBasement(view.ResourcePath(), arrows, walls, true, !clockwise);
}

void MoveToken::OnRotate(int delta) {
    if (!_tokenView) return;
    // The remainder of a negative number is negative in C++, hence the second step: from 0, a
    // delta of -1 gives -1, then 3. The count stays within 0 to 3 clockwise quarters.
    _rotation = ((_rotation + delta) % 4 + 4) % 4;
    TurnMasks(delta > 0);
    const int arrows = _tokenView->TokenView().ArrowMask().ToInt();
    BlinkTargetTiles(arrows);
    Rotated.Invoke(*_tokenView, arrows);
}

void MoveToken::OnApply() {
    const State* state = CurrentState();
    if (!state || !_tokenView || !TokenMoveTime || Moves().lastMovedToken != this) return;
    GameTokenView& token = *_tokenView;
    const auto& turns = state->PlayerState.AvailableTurns;
    // The request names a turn by its index in the state's list, so the search goes through the
    // current list and not the tiles copied at pick-up.
    for (size_t i = 0; i < turns.size(); ++i) {
        if (turns[i].TargetTileId != _lastAcceptionTileId || turns[i].TokenId != token.RuntimeId)
            continue;
        bool proceed = true;
        Placed.Invoke(token, proceed);
        // The veto comes before anything changes, so a refused turn leaves the token on its tile
        // with the control open.
        if (!proceed) return;
        Ping();
        HideRotateUI();
        TokenMoveTime = false;
        Moves().lastMovedToken = nullptr;
        Moves().awaitingToken = &token;
        FlyUp(Moves().pingInterval);
        ResetBlinking();
        LPClient::SendPacket(RequestTurn{static_cast<int32_t>(i), _rotation});
        Moves().turnSent.Invoke();
        // Cleared only after the packet has taken it, so the token's next move counts its quarters
        // from zero.
        _rotation = 0;
        // One request per confirmation, even when the state lists the same turn twice.
        return;
    }
}

// The rise lasts about one expected round trip, held between 0.1 and 2 seconds: an estimate of
// 0.03 becomes 0.1. The cancel flag must be lowered before Rise starts, or the rise would stop at
// its first step.
void MoveToken::FlyUp(float time) {
    const float duration = std::clamp(time, 0.1f, 2.0f);
    Moves().flyUpCanceled = false;
    StopRoutine(_glide);
    const engine::Vector3 from = GetTransform().Position();
    _glide = StartRoutine(Rise(&GetNode(), from, duration));
}

void MoveToken::CancelFlyUp() {
    Moves().flyUpCanceled = true;
}

void MoveToken::Ping() {
    Moves().pingStart = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

void MoveToken::Pong() {
    // Averages the old estimate with the new time, so older samples lose half their weight at each
    // call: 0.4 and a new 0.2 give 0.3.
    Moves().pingInterval =
        (Moves().pingInterval +
         (static_cast<float>(engine::Time::RealtimeSinceStartup()) - Moves().pingStart)) /
        2;
    Moves().stateArrived.Invoke();
}

void MoveToken::Return() {
    if (Moves().lastMovedToken != this || !_tokenView) return;
    GameTokenView& token = *_tokenView;
    if (_shadow) _shadow->SetSelected(false);
    Moves().selectedToken = nullptr;
    StopRoutine(_glide);
    const engine::Vector3 position = GetTransform().Position();
    // A token already at its starting place needs no way back, so no routine is started.
    if (!(position == _initialPosition))
        _glide = StartRoutine(GameTokenViewAnimations::RevertPlayerTokenOverTileState(
            &token, position, _initialPosition));
    // Takes the quarters back one at a time, so the masks end as they were at pick-up: a count of
    // 3 is undone by three counterclockwise turns. Rotated is not raised for these.
    while (_rotation != 0) {
        const bool positive = _rotation > 0;
        _rotation += positive ? -1 : 1;
        TurnMasks(!positive);
    }
    Moves().lastMovedToken = nullptr;
    _dragged = false;
    _lastAcceptionTileId = -1;
    UnshadeTiles();
    ResetBlinking();
    HideRotateUI();
    token.EndDrag();
}
