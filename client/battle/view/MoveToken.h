#pragma once

#include <vector>

#include "client/context/ClientContext.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Subscription.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"

class GameTokenView;
class ShadowElementsHolder;
class Tile;

// The local player's hand on one token: picks it up, follows the pointer, sets it on an allowed
// tile (dragged, or tapped and then a tile tapped), turns it with the rotate control and sends
// the turn on confirmation. At most one token is picked up, selected or awaited at a time.
class MoveToken final : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    static constexpr float DropToTileDuration = 0.5f;
    static constexpr float StickingDistance = 1.5f;
    // The squared distance the pointer moves from the pick-up point before the token is dragged.
    static constexpr float DragThresholdSquared = 0.25f;
    static constexpr float FlyUpHeight = 0.3f;

    // Reads and writes whether the local player may move now, kept in the client context.
    class MoveTime {
    public:
        MoveTime& operator=(bool value);
        operator bool() const;
    };
    static inline MoveTime TokenMoveTime;

    static GameTokenView* AwaitingToken();
    static void SetAwaitingToken(engine::Handle<GameTokenView> token);
    static float PingInterval();
    static void SetPingInterval(float value);
    static bool FlyUpCanceled();

    // A tap on the tile with that runtime id.
    static void MoveToTile(int tileId);
    // Puts the picked-up token back in the hand, if there is one.
    static void ResetMovingState();
    // The round trip of a turn request starts (at sending, and when the battle starts).
    static void Ping();
    // A state arrived: the round-trip estimate takes the time since the last Ping.
    static void Pong();
    // Watchers of the turn's round trip (the benchmark): a turn request went out; a state of the
    // battle arrived.
    static engine::Event<>& TurnSent() { return Moves().turnSent; }
    static engine::Event<>& StateArrived() { return Moves().stateArrived; }
    static void CancelFlyUp();
    // Forgets the move in progress without touching the views (the battle scene went away).
    static void ForgetMove();

    // The token picked up.
    engine::Event<GameTokenView&> Dragged;
    // The token set on the tile with that id.
    engine::Event<GameTokenView&, int> Dropped;
    // The token after a quarter turn, with its new arrow mask.
    engine::Event<GameTokenView&, int> Rotated;
    // Before the turn is sent; a handler that clears the flag stops the sending.
    engine::Event<GameTokenView&, bool&> Placed;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Return();
    void Accept(int tileId, bool tween);
    void SnapToPoint(engine::Vector3 position, bool instant);
    void ShowRotateUI(engine::Vector3 worldPosition, bool withArrows);
    void HideRotateUI();
    void OnRotate(int delta);
    void OnApply();
    void ShadeTiles();
    static void UnshadeTiles();
    void BlinkTargetTiles(int arrowMask);
    static void ResetBlinking();
    void FlyUp(float time);

    GameTokenView* TokenView() const { return _tokenView.Get(); }
    int Rotation() const { return _rotation; }
    bool IsDragged() const { return _dragged; }
    static MoveToken* LastMovedToken();
    static MoveToken* SelectedToken();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The nearest tile within the sticking distance of a screen point, or -1.
    static int TileAt(engine::Vector3 worldPoint);
    bool IsAvailable(int tileId) const;
    // The glide onto a tapped tile, then the hover over it.
    engine::Routine Glide(engine::Vector3 to, engine::Handle<Tile> tile);
    // Turns the token's arrows and walls a quarter, animated.
    void TurnMasks(bool clockwise);

    engine::Handle<GameTokenView> _tokenView;
    engine::Vector3 _initialPosition;
    std::vector<int> _availableTileIds;
    bool _dragged = false;
    engine::Handle<ShadowElementsHolder> _shadow;
    engine::Vector3 _targetPosition;
    int _lastAcceptionTileId = -1;
    int _rotation = 0;
    engine::Subscription _rotatedSubscription;
    engine::Subscription _appliedSubscription;
    engine::RoutineHandle _glide;

    // The move in progress, shared by all tokens; the round-trip estimate is kept across
    // battles.
    struct Shared {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        bool tokenMoveTime = false;
        engine::Handle<MoveToken> lastMovedToken;
        engine::Handle<MoveToken> selectedToken;
        engine::Handle<GameTokenView> awaitingToken;
        bool flyUpCanceled = false;
        float pingStart = 0;
        float pingInterval = 0;
        engine::Event<> turnSent;
        engine::Event<> stateArrived;
    };
    static Shared& Moves() { return ClientContext::Get<Shared>(); }
};
