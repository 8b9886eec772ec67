/*
 * Builds the sound gallery on a single canvas: a caption node stretched over it, and an audio
 * source and the player on the canvas's own node. Register gives Build to the scene manager under
 * the scene's name. Build makes the caption and the source before the player, which is handed
 * both.
 */
#include "client/scenes/SoundGalleryScene.h"

#include "client/scenes/SceneCanvas.h"
#include "client/scenes/SoundGalleryPlayer.h"
#include "client/sound/GameAudioMixer.h"
#include "client/sound/SoundLibrary.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Color Backdrop{0.29f, 0.31f, 0.36f};
constexpr engine::Color Caption{0.953f, 0.941f, 0.914f};
constexpr int CaptionSize = 44;
constexpr float PageWidth = 720;

}  // namespace

void SoundGalleryScene::Register() {
    engine::SceneManager::Register(Name, &SoundGalleryScene::Build);
}

void SoundGalleryScene::Build(engine::Scene& scene) {
    engine::Node& canvas =
        SceneCanvas::Add(scene, Backdrop, {PageWidth, engine::AssetStore::ReferenceScreenHeight})
            .GetNode();
    auto& rect = canvas.AddChild("Name").AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta keep the caption as large as the canvas
    // at any screen size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& label = rect.GetNode().AddComponent<engine::Text>();
    label.SetFontSize(CaptionSize);
    label.SetColor(Caption);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetSupportRichText(false);
    label.SetRaycastTarget(false);

    auto& source = canvas.AddComponent<engine::AudioSource>();
    // Played through the mixer's sounds group, so what is set on that group holds for the gallery
    // too.
    source.SetOutputGroup(GameAudioMixer::Instance()->FindGroup(GameAudioMixer::SoundsGroup));
    canvas.AddComponent<SoundGalleryPlayer>(SoundLibrary::Load().Sounds, &source, &label);
}
