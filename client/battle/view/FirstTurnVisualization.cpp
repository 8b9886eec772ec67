/*
 * Plays the coin toss that opens a battle. Visualize shows the overlay, names the opponent and
 * finds the player who does not move first, then passes that player's state through IGoFirst or
 * IGoSecond to Toss. Toss runs the rest in order: coin, message, the second player's mana and
 * point, fade-out. SetParts has to be called beforehand, since without a main node Visualize ends
 * at once.
 */
#include "client/battle/view/FirstTurnVisualization.h"

#include "brask/animation/AnimatedSprite.h"
#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/assets/SoundKey.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/ManaAddedVisualizer.h"
#include "client/battle/visualizers/ScoreChangedVisualizer.h"
#include "client/data/DataBase.h"
#include "client/sound/SoundController.h"
#include "engine/core/Node.h"

namespace {

// Yields an empty id while DataBase has no Udb, which saves the caller a null check.
std::string LocalPlayerId() {
    return DataBase::Udb() ? DataBase::Udb()->PlayerId : std::string();
}

}  // namespace

void FirstTurnVisualization::SetParts(const Parts& parts) {
    _parts = parts;
    // Generic because the parts are of different component types; a null part gives a null
    // rectangle.
    auto rectOf = [](auto* part) -> engine::RectTransform* {
        return part ? part->template GetComponent<engine::RectTransform>() : nullptr;
    };
    _disappearRectTransform = rectOf(parts.disappear);
    _playerMessageRectTransform = rectOf(parts.playerMessage);
    _opponentMessageRectTransform = rectOf(parts.opponentMessage);
    for (auto* sprite : {parts.playerCoin, parts.opponentCoin, parts.disappear})
        if (sprite) sprite->GetNode().SetActive(false);
    for (auto* message : {parts.playerMessage, parts.opponentMessage})
        if (message) message->GetNode().SetActive(false);
    if (parts.main) parts.main->SetActive(false);
}

// The id is taken by value because the routine goes on after its first wait, when the caller's
// string may be gone.
engine::Routine FirstTurnVisualization::Visualize(std::string playerId) {
    Game* game = Game::Instance();
    if (!game || !_parts.main) co_return;
    _parts.main->SetActive(true);
    // An earlier toss leaves the overlay's alpha at 0, so it is raised again before anything is
    // shown.
    if (auto* group = _parts.main->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    const std::string local = LocalPlayerId();
    const auto& players = game->CurrentState().PlayerState.Players;
    // The first player who is not the local one is taken as the opponent, which suits a battle of
    // two.
    for (const PlayerState& player : players) {
        if (player.Id == local) continue;
        if (_parts.opponentNameText) _parts.opponentNameText->SetText(player.Name);
        break;
    }
    co_await engine::Seconds(StartDelay);
    // A copy, so the toss works with the state as it was at this moment. If no other player is
    // found it stays default-constructed.
    PlayerState second;
    for (const PlayerState& player : players) {
        if (player.Id == playerId) continue;
        second = player;
        break;
    }
    SoundController::Instance().Play(SoundKey::Coin, 0);
    // If A moves first and A is local, the second player is B: A sees the player coin and message,
    // and B gets the compensation.
    if (playerId == local)
        co_await IGoFirst(second);
    else
        co_await IGoSecond(second);
}

// Not a coroutine itself: it hands back Toss's routine for the caller to await.
engine::Routine FirstTurnVisualization::IGoFirst(PlayerState secondPlayer) {
    return Toss(_parts.playerCoin, _parts.playerMessage, std::move(secondPlayer));
}

engine::Routine FirstTurnVisualization::IGoSecond(PlayerState secondPlayer) {
    return Toss(_parts.opponentCoin, _parts.opponentMessage, std::move(secondPlayer));
}

engine::Routine FirstTurnVisualization::Toss(brask::AnimatedSprite* coin,
                                             engine::CanvasGroup* message,
                                             PlayerState secondPlayer) {
    // Handles replace the raw pointers because the objects can be destroyed while the routine
    // waits.
    engine::Handle<brask::AnimatedSprite> coinHandle = coin;
    engine::Handle<engine::CanvasGroup> messageHandle = message;
    if (coinHandle) {
        coinHandle->GetNode().SetActive(true);
        co_await coinHandle->Play(brask::AnimatedSprite::PlayMode::Once);
    }
    if (messageHandle) {
        messageHandle->GetNode().SetActive(true);
        auto* rect = messageHandle->GetComponent<engine::RectTransform>();
        engine::Handle<engine::RectTransform> rectHandle = rect;
        // The message grows from 0.8 of its own scale to all of it: p = 0.5 gives 0.9. Ending at
        // exactly s0 lets a later toss start from the same size.
        const engine::Vector3 s0 =
            rect ? rect->GetTransform().LocalScale() : engine::Vector3(1, 1, 1);
        co_await brask::Tweener(
            MessageDuration,
            [messageHandle, rectHandle, s0](float p) {
                if (messageHandle) messageHandle->SetAlpha(p);
                if (rectHandle) rectHandle->GetTransform().SetLocalScale(s0 * (0.8f + 0.2f * p));
            },
            brask::Easing::ExpoEaseOut);
    }
    engine::Handle<brask::AnimatedSprite> disappear = _parts.disappear;
    // Shown before the coin is hidden, with no wait between, so there is no gap in the picture.
    if (disappear) disappear->GetNode().SetActive(true);
    if (coinHandle) coinHandle->GetNode().SetActive(false);
    // Not awaited, so the mana is added while the score effect and the vanishing coin play.
    StartRoutine(ManaAddedVisualizer::AddMana(secondPlayer.Id, -1, 1, false));
    // The effect needs the vanishing coin's position and is skipped without it; the score panel
    // below is updated either way.
    if (disappear)
        ScoreChangedVisualizer::ShowScoreEffect(secondPlayer, 1,
                                                disappear->GetTransform().Position());
    if (Game* game = Game::Instance(); game && game->UIHolder())
        for (PlayerUI* panel : game->UIHolder()->PlayersUI())
            if (panel && panel->PlayerId() == secondPlayer.Id) panel->UpdateScoreUI(1);
    if (disappear) co_await disappear->Play(brask::AnimatedSprite::PlayMode::Once);
    engine::Handle<engine::CanvasGroup> overlay =
        _parts.main ? _parts.main->GetComponent<engine::CanvasGroup>() : nullptr;
    // The overlay fades as a whole, and its pieces are switched off only once it is transparent.
    // That returns them to the hidden state SetParts gave them.
    co_await brask::Tweener(
        FadeDuration,
        [overlay](float p) {
            if (overlay) overlay->SetAlpha(1 - p);
        },
        brask::Easing::QuadEaseIn);
    if (disappear) disappear->GetNode().SetActive(false);
    if (messageHandle) messageHandle->GetNode().SetActive(false);
    if (_parts.main) _parts.main->SetActive(false);
}
