/*
 * Takes the game from a start to the lobby, the tutorial or a running game under the loading
 * screen. Start launches Run, which sets up the platform services at the first start and unloads
 * the scenes left behind at later ones; both ways meet in ContinueWhenInitialized, which goes on
 * to ConnectAndLogIn. The way out is Hide, reached from ConnectAndLogIn once the lobby has loaded,
 * or from OnUDBGameChange once the user data names a game. The appStart and initialized flags live
 * in the client context, so they carry over from one instance of the scene to the next.
 */
#include "client/scenes/MainScene.h"

#include <memory>
#include <string>
#include <vector>

#include "client/assets/ResourcesCache.h"
#include "client/context/ClientContext.h"
#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/net/ClientConfigurator.h"
#include "client/net/CloudCredentials.h"
#include "client/net/LPClient.h"
#include "client/scenes/GameLoadingScreen.h"
#include "client/scenes/LoadingScene.h"
#include "client/scenes/MessageTemplates.h"
#include "client/scenes/PreloaderScene.h"
#include "client/scenes/SceneCanvas.h"
#include "client/services/PlatformSignIn.h"
#include "client/services/Services.h"
#include "client/services/ads/IAd.h"
#include "client/services/analytics/IAnalytics.h"
#include "client/services/analytics/TutorialHelper.h"
#include "client/services/cloudsave/ICloudSave.h"
#include "client/services/purchases/IPurchases.h"
#include "client/ui/LocaleChoice.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Allocator.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/model/GameType.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/NotificationVersion.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "protocol/packets/lobby/RequestVersion.h"

namespace {

constexpr const char* LobbySceneName = "Lobby";
// The main scene and the loading screen, first in the build order, stay when the main scene
// comes back.
constexpr int KeptScenes = 2;
constexpr engine::Color Backdrop{0.137f, 0.122f, 0.169f};

}  // namespace

void MainScene::Build(engine::Scene& scene) {
    engine::Camera& camera = SceneCanvas::AddMainCamera(scene, Backdrop);
    // Only the first start of the process keeps it, for every scene after.
    camera.GetNode().SetActive(false);
    scene.AddRoot("MainScene").AddComponent<MainScene>().SetCamera(&camera);
}

void MainScene::Show(bool cleanStart) {
    if (!cleanStart) {
        engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
        return;
    }
    // The user's data, the battle states and the loading screen's users go with the session.
    ClientContext::Current().Restart();
    engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Single);
}

engine::Routine MainScene::ShowAndWait() {
    // Still true from the start before; left so, the loop below would end before the new scene has
    // its loading screen up.
    ClientContext::Get<Starts>().initialized = false;
    engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
    while (!ClientContext::Get<Starts>().initialized)
        co_await engine::NextFrame();
}

void MainScene::Start() {
    UdbMonitor::Check();
    StartRoutine(Run());
}

void MainScene::OnEnable() {
    _gameChanged = UdbMonitor::GameChanged().Subscribe([this] { OnUDBGameChange(); });
}

void MainScene::OnDisable() {
    // Drops the subscription, whose handler holds a bare this.
    _gameChanged = {};
}

engine::Routine MainScene::Run() {
    if (ClientContext::Get<Starts>().appStart) {
        engine::Node& cameraNode = _camera->GetNode();
        cameraNode.SetActive(true);
        // Persistent, the camera outlives the unloading of this scene in Hide.
        engine::SceneManager::MakePersistent(cameraNode);
    } else {
        // The key may still be "Connecting" or "Starting_Tutorial" from an earlier start.
        LoadingScene::MessageKey() = "Loading";
    }
    // The first start goes on as soon as the fade has begun; a later one waits for the full
    // screen, which then covers the unloading below.
    co_await LoadingScene::Show(ClientContext::Get<Starts>().appStart);
    ClientContext::Get<Starts>().initialized = true;
    // ShowAndWait looks at the flag once a frame, so it gets a frame to notice before scenes are
    // unloaded.
    co_await engine::NextFrame();
    if (!ClientContext::Get<Starts>().appStart) {
        // Gathered first and unloaded afterwards, so that the indices do not shift while the loop
        // walks them. Build indices 0 and 1 stay, 2 and up go.
        std::vector<const engine::Scene*> others;
        for (size_t i = 0; i < engine::SceneManager::SceneCount(); ++i) {
            const engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
            if (engine::SceneManager::BuildIndexOf(scene->Name()) >= KeptScenes)
                others.push_back(scene);
        }
        std::vector<engine::SceneOperation> unloads;
        // Every unload is started before the first is awaited, so they overlap instead of running
        // one after another.
        for (const engine::Scene* scene : others)
            unloads.push_back(engine::SceneManager::Unload(*scene));
        for (const engine::SceneOperation& unload : unloads)
            co_await unload;
        // The art only the scenes left behind showed (a battle's board, tokens and HUD) goes
        // with them, so that each battle starts from the memory the first one did.
        ResourcesCache::ForgetUnused();
        // After ForgetUnused, so that the pages its art took up can be given back too.
        engine::Allocator::ReturnFreePages();
        ContinueWhenInitialized();
        co_return;
    }
    // Cleared only here, after its three reads above; any earlier and the first start would take
    // the unloading branch and skip the services.
    ClientContext::Get<Starts>().appStart = false;
    // The preloader fills the first half of the bar; the steps after it move it to 0.6, 0.75 and,
    // once sign-in has answered, 1.
    co_await PreloaderScene::Show(0.5f);
    Services::Purchases()->Initialize();
    Services::Ad()->Initialize(false, true, false);
    LoadingScene::Progress() = 0.6f;
    ClientConfigurator::Instance().SetCloudSave(Services::CloudSave());
    Services::CloudSave()->Init();
    LoadingScene::Progress() = 0.75f;
    // The answer may come after this scene has gone; the handle is then empty and the answer is
    // dropped.
    PlatformSignIn::Authenticate([self = engine::Handle<MainScene>(this)](bool success) {
        if (!self) return;
        LoadingScene::Progress() = 1;
        // A failed sign-in does not stop the start: it skips the merge with the cloud save and
        // connects all the same.
        if (!success) {
            engine::Log::Warning("User was not logged in.");
            self->ContinueWhenInitialized();
            return;
        }
        CloudCredentials::Merge(*Services::CloudSave(), ClientConfigurator::Instance(), [self] {
            if (self) self->ContinueWhenInitialized();
        });
    });
}

// Runs at later starts too, so the client id is set and the analytics initialised again each time.
// The routine is only started here, not waited for.
void MainScene::ContinueWhenInitialized() {
    const std::shared_ptr<IAnalytics>& analytics = Services::Analytics();
    analytics->SetClientId(ClientConfigurator::Instance().ClientId());
    analytics->Init();
    LocaleChoice::ChooseAtFirstStart();
    StartRoutine(ConnectAndLogIn());
}

// Each early return leaves the loading screen up, either under a message or until OnUDBGameChange
// takes over.
engine::Routine MainScene::ConnectAndLogIn() {
    LoadingScene::MessageKey() = "Connecting";
    LoadingScene::Progress().reset();
    if (const std::string& why = ClientConfigurator::Instance().LocalServerFailure();
        !why.empty()) {
        MessageTemplates::LocalServerCannotStart(why);
        co_return;
    }
    LPClient::Connect(ClientConfigurator::Instance());
    // Sends the protocol version along with the hash of the Ldb held here, so the answer can bring
    // another one.
    const auto version = LPClient::SendPacketAndWait<NotificationVersion>(
        RequestVersion{ClientConfigurator::ProtocolVersion, DataBase::Ldb().Hash});
    co_await *version;
    if (!version->Packet) {
        // A refused account has a message of its own.
        if (!LPClient::StoppedForAccount())
            MessageTemplates::FatalError(NotificationStatus::ConnectionError);
        co_return;
    }
    if (version->Packet->Status == NotificationStatus::NotSupported) {
        MessageTemplates::UpdateRequired();
        LPClient::Disconnect();
        co_return;
    }
    // An answer with an empty hash keeps the present Ldb.
    if (!version->Packet->LDB.Hash.empty()) DataBase::SetLdb(std::move(version->Packet->LDB));
    // User data kept from before, as on the way back from a battle, is not asked for again.
    if (!DataBase::Udb()) co_await RequestUserDataBase();
    // Read after the wait, since a failed request sets the user data back to null and the start
    // must end here.
    const Udb* udb = DataBase::Udb();
    // A running game is taken over by the game-changed handler.
    if (!udb || !IsEmptyGuid(udb->GameId())) co_return;
    // LoadTutorial only asks for a game, so nothing is hidden here; that waits until a game id
    // turns up in the user data.
    if (udb->OnboardingProgress() == OnboardingProgress::NewUser) {
        co_await LoadTutorial();
        co_return;
    }
    co_await LoadLobby();
    co_await Hide(false);
}

engine::Routine MainScene::RequestUserDataBase() {
    // Put in place before the request goes out, holding just the client id.
    DataBase::SetUdb(std::make_unique<Udb>(ClientConfigurator::Instance().ClientId()));
    const auto status = LPClient::SendPacketAndWait<NotificationUserStatus>(RequestUserStatus{});
    co_await *status;
    // No answer at all counts as a connection error, so both failures end in the same message.
    const NotificationStatus code =
        status->Packet ? status->Packet->Status : NotificationStatus::ConnectionError;
    if (code == NotificationStatus::Ok) co_return;
    MessageTemplates::FatalError(code);
    // Incomplete user data would take the start on to the tutorial under the message.
    DataBase::SetUdb(nullptr);
}

engine::Routine MainScene::LoadLobby() {
    LoadingScene::MessageKey() = "Loading";
    LoadingScene::Progress() = 0;
    const engine::SceneOperation load =
        engine::SceneManager::Load(LobbySceneName, engine::LoadSceneMode::Additive);
    // Polled each frame rather than awaited, to move the bar with the load.
    while (!load.IsDone()) {
        LoadingScene::Progress() = load.Progress();
        co_await engine::NextFrame();
    }
    LoadingScene::Progress() = 1;
}

engine::Routine MainScene::LoadTutorial() {
    TutorialHelper::PhaseReached(TutorialPhase::Loading);
    co_await engine::NextFrame();
    // Hide compares against this very string to keep the label; change both together.
    LoadingScene::MessageKey() = "Starting_Tutorial";
    LPClient::SendPacket(RequestFindGame{GameType::Tutorial});
}

void MainScene::OnUDBGameChange() {
    const Udb* udb = DataBase::Udb();
    // Changes that leave no game are ignored, and so is one that comes while Hide runs: a second
    // run would let go of the loading screen twice for the one share Run took.
    if (!udb || IsEmptyGuid(udb->GameId()) || _hide.IsRunning()) return;
    _hide = StartRoutine(Hide(true));
}

engine::Routine MainScene::Hide(bool loadGame) {
    if (loadGame) {
        if (LoadingScene::MessageKey() != "Starting_Tutorial")
            LoadingScene::MessageKey() = "Loading";
        // Awaited before this scene's share is let go, so the loading screen is still held while
        // the game's own is brought up.
        co_await GameLoadingScreen::Show();
    }
    LoadingScene::Hide();
    // Last, because it takes this component away.
    engine::SceneManager::Unload(*GetScene());
}
