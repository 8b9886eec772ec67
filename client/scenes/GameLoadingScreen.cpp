/*
 * Show loads the scene and waits, while the screen's own Run does the work. Run brings up the
 * loading screen, publishes itself as the instance, which lets Show end, then joins the game,
 * queues its state and runs the battle. When joining fails or no battle is set, Run stops early
 * and the loading screen stays up until OnDestroy releases it.
 */
#include "client/scenes/GameLoadingScreen.h"

#include <string>

#include "client/context/ClientContext.h"
#include "client/data/DataBase.h"
#include "client/net/LPClient.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MessageTemplates.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/RequestJoinGame.h"

void GameLoadingScreen::Build(engine::Scene& scene) {
    scene.AddRoot("GameLoadingScreen").AddComponent<GameLoadingScreen>();
}

engine::Routine GameLoadingScreen::Show() {
    std::optional<engine::SceneOperation>& load = ClientContext::Get<Battle>().load;
    // The load is shared through the context, so a second caller finds it under way and merely
    // waits for the same instance.
    while (!ClientContext::Instance<GameLoadingScreen>()) {
        // Loaded again if a scene loaded in its place took it away before it ran.
        const bool coming =
            (load && !load->IsDone()) || engine::SceneManager::GetSceneByName(SceneName) != nullptr;
        if (!coming) load = engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
        co_await engine::NextFrame();
    }
}

std::function<engine::Routine()>& GameLoadingScreen::ShowBattle() {
    return ClientContext::Get<Battle>().show;
}

void GameLoadingScreen::Start() {
    StartRoutine(Run());
}

void GameLoadingScreen::OnDestroy() {
    // The slot is cleared just when it still holds this screen, so a newer instance is not wiped
    // out.
    if (ClientContext::Instance<GameLoadingScreen>() == this)
        ClientContext::Instance<GameLoadingScreen>() = nullptr;
    // Unloaded before the battle ran: the loading screen it showed is no longer its to hold.
    if (_showsLoading) LoadingScene::Hide();
}

engine::Routine GameLoadingScreen::Run() {
    LoadingScene::Progress() = 0;
    // Set before the wait because LoadingScene::Show counts this user at once; a screen destroyed
    // during the fade must still give that count back.
    _showsLoading = true;
    co_await LoadingScene::Show(false);
    ClientContext::Instance<GameLoadingScreen>() = this;
    const auto joined = LPClient::SendPacketAndWait<NotificationJoinedGame>(RequestJoinGame{});
    co_await *joined;
    // An aborted wait has no packet and so no status to report.
    if (!joined->Packet) {
        MessageTemplates::FatalError(NotificationStatus::ConnectionError);
        co_return;
    }
    if (joined->Packet->Status != NotificationStatus::Ok) {
        MessageTemplates::FatalError(joined->Packet->Status);
        co_return;
    }
    DataBase::Gdb().States.push_back(
        {std::move(joined->Packet->State), std::move(joined->Packet->TurnHistory)});
    // Without a battle to show, the loading screen stays rather than leave the player nowhere.
    if (!ShowBattle()) {
        engine::Log::Warning("GameLoadingScreen: there is no battle scene to show the game in.");
        co_return;
    }
    co_await ShowBattle()();
    LoadingScene::Hide();
    // Cleared before unloading, or OnDestroy would call Hide again and take away another user's
    // count.
    _showsLoading = false;
    engine::SceneManager::Unload(*GetScene());
}
