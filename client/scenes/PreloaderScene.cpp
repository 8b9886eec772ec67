/*
 * Loads the scene that sets up the sound while moving the loading bar; the scene removes itself as
 * soon as it has started.
 */
#include "client/scenes/PreloaderScene.h"

#include "client/scenes/LoadingScene.h"
#include "client/sound/SoundController.h"
#include "client/sound/SoundLibrary.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

void PreloaderScene::Build(engine::Scene& scene) {
    scene.AddRoot("Preloader").AddComponent<PreloaderScene>();
}

engine::Routine PreloaderScene::Show(float progressScale) {
    LoadingScene::Progress() = 0;
    const engine::SceneOperation load =
        engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
    while (!load.IsDone()) {
        // With a scale of 0.5, a load half done shows 0.25.
        LoadingScene::Progress() = load.Progress() * progressScale;
        co_await engine::NextFrame();
    }
    // The loop may end before a reading of 1, so the final share is set outright.
    LoadingScene::Progress() = progressScale;
}

void PreloaderScene::Start() {
    SoundController::Create(SoundLibrary::Load().Sounds);
    engine::SceneManager::Unload(*GetScene());
}
