#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "client/sound/GameAudioMixer.h"
#include "client/sound/SoundController.h"
#include "client/ui/DialogTemplates.h"
#include "client/ui/Locale.h"
#include "client/ui/LootSprite.h"
#include "client/ui/MessageView.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/model/C.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/ui/ShownTexts.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/client/FreshClientContext.h"
#include "tests/support/client/TestStorage.h"

// The game's dialogs on a headless 720 × 1280 screen over the lobby's background, with the
// game's art at its reference size, fresh settings, a silent sound controller, the main
// camera, the game's sorting layers and a pointer. Pages asked for are recorded instead of
// opened in a browser.
class DialogFixture : protected FreshClientContext, public EngineFixture {
protected:
    DialogFixture() {
        engine::AudioDevice::Close();
        Locale::SetCurrent(Locale::Locales::English);
        engine::SortingLayers::Set({C::SortingLayers.begin(), C::SortingLayers.end()});
        _previousOpener = engine::SetUrlOpener([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
        SoundController::Create({}, GameAudioMixer::Create());

        engine::Node& cameraNode = TestScene().AddRoot("Main Camera");
        cameraNode.SetTag(engine::Camera::MainCameraTag);
        cameraNode.GetTransform().SetPosition({0, 0, -10});
        cameraNode.AddComponent<engine::Camera>().SetBackgroundColor({0.1f, 0.12f, 0.18f});
        engine::Node& backdrop = TestScene().AddRoot("Backdrop");
        auto& canvas = backdrop.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas.SetWorldCamera(engine::Camera::Main());
        auto& picture = backdrop.AddChild("Picture");
        auto& rect = picture.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        picture.AddComponent<engine::Image>().SetRaycastTarget(false);
        picture.AddComponent<LootSprite>().SetResourcePath("art/lobby/LobbyBackground");
    }
    ~DialogFixture() override {
        engine::SetUrlOpener(std::move(_previousOpener));
        engine::SortingLayers::Set({});
        Locale::SetCurrent(Locale::Locales::English);
    }

    // A dialog of that frame opened the usual way over what is shown, with the content made
    // from its template; button templates go in its bar.
    MessageView& Open(DialogTemplates::Frame frame, engine::Node& content, const std::string& title,
                      bool closeButton = true,
                      const std::vector<const engine::Template*>& buttons = {},
                      bool autoSorting = true) {
        auto* view = DialogTemplates::MessageView(frame).Instantiate().GetComponent<MessageView>();
        view->Initialize(title, content, closeButton, buttons, autoSorting);
        return *view;
    }

    static engine::Node& Make(const engine::Template& content) { return content.Instantiate(); }

    // Runs frames until every picture asked for has come, and the layout has settled. The
    // pictures are drawn on workers in real time, however fast the frames run.
    void RunUntilDrawn() {
        ASSERT_TRUE(RealTimeFrames::RunUntil(Loop(), AllPicturesLoaded, std::chrono::seconds(30)));
        Loop().RunFrames(2);
    }

    static bool AllPicturesLoaded() {
        for (size_t i = 0; i < engine::SceneManager::SceneCount(); ++i) {
            engine::Scene& scene = *engine::SceneManager::GetSceneAt(i);
            for (size_t r = 0; r < scene.RootCount(); ++r) {
                for (LootSprite* sprite : scene.Root(r)->GetComponentsInChildren<LootSprite>()) {
                    if (!sprite->ResourcePath().empty() && !sprite->LootData()) return false;
                }
            }
        }
        return true;
    }

    // The screen point (pixels from the bottom left) at the centre of a UI rectangle.
    static engine::Vector2 ScreenPoint(const engine::RectTransform& rect) {
        return engine::SyntheticInput::ScreenPointOf(rect);
    }

    void Click(engine::Node& node) {
        pointer.Click(ScreenPoint(*node.GetComponent<engine::RectTransform>()));
    }

    // Every label's text below the node, in drawing order, shown ones only.
    static std::vector<std::string> Texts(engine::Node& node) {
        std::vector<std::string> texts;
        for (const engine::Text* text : node.GetComponentsInChildren<engine::Text>()) {
            if (!text->GetText().empty()) texts.push_back(text->GetText());
        }
        return texts;
    }

    static bool Shows(engine::Node& node, const std::string& text) {
        const auto texts = Texts(node);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Draws the frame into docs/screens/<name>.png, and expects the texts the player must see
    // on it shown, whole on the screen and clear of each other.
    void Screenshot(const std::string& name, const ShownTexts::Expected& shown) {
        const std::filesystem::path docs = VESTRIK_SCREENS_DOCS;
        std::filesystem::create_directories(docs);
        renderer.RenderFrame();
        const std::filesystem::path file = docs / (name + ".png");
        ASSERT_TRUE(renderer.Screenshot(file.string())) << file;
        EXPECT_GT(std::filesystem::file_size(file), 20000u) << file;
        ShownTexts::ExpectReadable(shown);
    }

    TestStorage storage;
    engine::Renderer renderer{engine::Renderer::Output::Headless, {720, 1280}};
    engine::AssetStore store{engine::AssetStore::DefaultRoot(), 1};
    engine::InputSystem input;
    engine::SyntheticInput pointer{input};
    std::vector<std::string> openedUrls;

private:
    engine::UrlOpener _previousOpener;
};
