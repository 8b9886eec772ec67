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

namespace {

constexpr const char* BattleSceneName = "Game";

}  // namespace

void GameLoadingScreen::Build(engine::Scene& scene) {
    scene.AddRoot("GameLoadingScreen").AddComponent<GameLoadingScreen>();
}

engine::Routine GameLoadingScreen::Show() {
    engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
    while (!ClientContext::Instance<GameLoadingScreen>())
        co_await engine::NextFrame();
}

void GameLoadingScreen::Start() {
    StartRoutine(Run());
}

void GameLoadingScreen::OnDestroy() {
    if (ClientContext::Instance<GameLoadingScreen>() == this)
        ClientContext::Instance<GameLoadingScreen>() = nullptr;
}

engine::Routine GameLoadingScreen::Run() {
    LoadingScene::Progress() = 0;
    co_await LoadingScene::Show(false);
    ClientContext::Instance<GameLoadingScreen>() = this;
    const auto joined = LPClient::SendPacketAndWait<NotificationJoinedGame>(RequestJoinGame{});
    co_await *joined;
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
    // Until the battle arrives, the loading screen stays rather than leave the player nowhere.
    if (engine::SceneManager::BuildIndexOf(BattleSceneName) < 0) {
        engine::Log::Warning("GameLoadingScreen: there is no battle scene to show the game in.");
        co_return;
    }
    co_await engine::SceneManager::Load(BattleSceneName, engine::LoadSceneMode::Additive);
    LoadingScene::Hide();
    engine::SceneManager::Unload(*GetScene());
}
