// The lobby with every page visited, headless on the local server, for a player past the
// tutorial on a fresh data directory: the main page, the deck page, the market, both shops and
// back, each shown with all its pictures; the process's peak memory over the whole run.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "FreshDirectory.h"
#include "app/host/GameHost.h"
#include "client/scenes/LoadingScene.h"
#include "client/ui/LootSprite.h"
#include "client/ui/MessageView.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/RectTransform.h"

namespace {

void RunUntil(GameHost& host, const std::function<bool()>& done, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(std::string("timed out: ") + what);
        host.RunFrame();
    }
}

// Whether every picture on show has come in: each shown loot sprite with a path has it.
bool PicturesIn() {
    for (size_t i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        const engine::Scene& scene = *engine::SceneManager::GetSceneAt(i);
        for (size_t r = 0; r < scene.RootCount(); ++r) {
            for (LootSprite* picture : scene.Root(r)->GetComponentsInChildren<LootSprite>()) {
                if (!picture->ResourcePath().empty() && !picture->LootData()) return false;
            }
        }
    }
    return true;
}

// Clicks, waits in real time until what it shows has its pictures, and lets them be drawn.
void Click(GameHost& host, const char* name) {
    engine::Node* node = engine::SceneManager::Find(name);
    if (!node) throw std::runtime_error(std::string("no ") + name);
    engine::SyntheticInput(engine::InputSystem::Current())
        .Click(*node->GetComponent<engine::RectTransform>());
    host.Run(2);
    RunUntil(host, PicturesIn, name);
    host.Run(10);
}

}  // namespace

int main() {
    try {
        const std::filesystem::path directory = FreshDirectory("lobby");
        {
            GameHost::Options options;
            options.headless = true;
            options.virtualClock = true;
            options.dataDirectory = directory;
            options.localGame.TutorialCompleted = true;
            GameHost host(options);
            RunUntil(
                host,
                [] {
                    return engine::SceneManager::GetSceneByName("Lobby") &&
                           !engine::SceneManager::GetSceneByName("Loading") &&
                           LoadingScene::Showing() == 0;
                },
                "the lobby");
            RunUntil(host, PicturesIn, "the lobby's pictures");
            for (const char* page : {"ICON_Deck Button", "ICON_Market Button", "ICON_Main Button"})
                Click(host, page);
            for (const char* shop : {"Coins Plus", "Essence Plus"}) {
                Click(host, shop);
                MessageView* dialog = engine::SceneManager::FindObjectOfType<MessageView>();
                if (!dialog) throw std::runtime_error(std::string("no shop from ") + shop);
                dialog->Close();
                host.Run(5);
            }
        }
        std::filesystem::remove_all(directory);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("figure lobby_pages_peak_rss_mb %.1f MB\n",
                    static_cast<double>(usage.ru_maxrss) / 1024);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
