/*
 * Builds the loading screen and shows it for as long as somebody needs it. Show and Hide keep a
 * shared count of users: the first Show loads the scene and fades it in, and once the count is
 * back at zero Update fades it out and unloads it. Message and progress are shared values that
 * Update reads every frame, so callers can change them without holding the screen. Each Show needs
 * one Hide.
 */
#include "client/scenes/LoadingScene.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "client/assets/ResourcesCache.h"
#include "client/context/ClientContext.h"
#include "client/ui/Localized.h"
#include "client/ui/UiLayout.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/math/SmoothDamp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Over every scene but the message screen.
constexpr int SortingOrder = 900;
constexpr engine::Color Backdrop{0.137f, 0.122f, 0.169f};
constexpr engine::Color Snow{0.953f, 0.941f, 0.914f};
// The Backdrop colour at 55 percent opacity, so the art shows through behind the label.
constexpr engine::Color LabelShade{0.137f, 0.122f, 0.169f, 0.55f};
constexpr engine::Color TitleGold{1.0f, 0.847f, 0.42f};
constexpr engine::Color TitleShadow{0.137f, 0.122f, 0.169f, 0.6f};
// The game's name, the same in every language.
constexpr const char* GameTitle = "Vestrik";
constexpr const char* ArtPath = "art/lobby/LoadingArt";
constexpr const char* BarBackPath = "art/lobby/LoadingBarBack";
constexpr const char* BarFillPath = "art/lobby/LoadingBarFill";

}  // namespace

void LoadingScene::Build(engine::Scene& scene) {
    engine::Node& root = scene.AddRoot("Loading Canvas");
    UiLayout::ScaledCanvas(root).SetSortingOrder(SortingOrder);
    auto& canvasGroup = root.AddComponent<engine::CanvasGroup>();

    auto& backdrop = UiLayout::Fill(root, "Backdrop").GetNode().AddComponent<engine::Image>();
    backdrop.SetColor(Backdrop);
    // Art, label and bar hang from this panel because FadeOut scales it; the backdrop stays
    // outside and keeps its size.
    engine::RectTransform& panel = UiLayout::Fill(root, "Panel");
    UiLayout::Art(UiLayout::Fill(panel.GetNode(), "Art"), ArtPath);

    // The game's name over the sky, on a soft shadow of itself. It stays out of the panel that
    // grows as the screen fades out: text is drawn anew at every size it is shown at.
    for (const auto& [name, colour, offset] :
         {std::tuple{"Title Shadow", TitleShadow, engine::Vector2{4, -6}},
          std::tuple{"Title", TitleGold, engine::Vector2{0, 0}}}) {
        // The shadow is made first, at (0, -215) + (4, -6) = (4, -221), and the title follows at
        // (0, -215).
        engine::RectTransform& title =
            UiLayout::Place(root, name, {0.5f, 1}, {640, 160}, engine::Vector2{0, -215} + offset);
        auto& titleText = title.GetNode().AddComponent<engine::Text>();
        titleText.SetText(std::string("<b>") + GameTitle + "</b>");
        titleText.SetFontSize(120);
        titleText.SetColor(colour);
        titleText.SetAlignment(engine::TextAnchor::MiddleCenter);
        titleText.SetRaycastTarget(false);
    }

    engine::RectTransform& label =
        UiLayout::Place(panel.GetNode(), "Label", {0.5f, 0}, {600, 64}, {0, 290});
    label.GetNode().AddComponent<engine::Image>().SetColor(LabelShade);
    engine::RectTransform& labelText = UiLayout::Fill(label.GetNode(), "Text");
    auto& text = labelText.GetNode().AddComponent<engine::Text>();
    text.SetFontSize(32);
    text.SetColor(Snow);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    // No text is set here: Update gives this component its key.
    auto& localized = labelText.GetNode().AddComponent<Localized>();

    engine::RectTransform& bar =
        UiLayout::Place(panel.GetNode(), "ProgressBg", {0.5f, 0}, {516, 64}, {0, 200});
    UiLayout::Art(bar, BarBackPath);
    engine::RectTransform& fill =
        UiLayout::Place(bar.GetNode(), "ProgressFill", {0.5f, 0}, {480, 30}, {0, 32});
    engine::Image& fillImage = *UiLayout::Art(fill, BarFillPath).Image();

    // Start, Update and the fades use these pointers unchecked, so all the parts must be set
    // before the scene runs.
    root.AddComponent<LoadingScene>().SetParts(
        {&localized, &canvasGroup, &bar.GetNode(), &fillImage, &panel});
}

void LoadingScene::SetParts(const Parts& parts) {
    _parts = parts;
}

engine::Routine LoadingScene::Show(bool skipFade) {
    // With two overlapping users the count goes 1, 2: the second returns at once, even during the
    // fade-in, and the screen stays until both have called Hide.
    if (++ClientContext::Get<Users>().showing != 1) co_return;
    Progress().reset();
    engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
    // The instance appears in Start, some frames after the load begins, and the fade needs it.
    while (!ClientContext::Instance<LoadingScene>())
        co_await engine::NextFrame();
    // skipFade skips the waiting, not the fade: the fade then runs on the screen itself while the
    // caller goes on.
    if (skipFade)
        ClientContext::Instance<LoadingScene>()->StartRoutine(
            ClientContext::Instance<LoadingScene>()->FadeIn());
    else
        co_await ClientContext::Instance<LoadingScene>()->FadeIn();
}

void LoadingScene::Hide() {
    --ClientContext::Get<Users>().showing;
}

float LoadingScene::FillAmount() const {
    return _parts.progressFill ? _parts.progressFill->FillAmount() : 0;
}

void LoadingScene::Start() {
    ClientContext::Instance<LoadingScene>() = this;
    // Transparent from the start, so nothing flashes up before FadeIn raises the alpha.
    _parts.canvasGroup->SetAlpha(0);
}

void LoadingScene::OnDestroy() {
    if (ClientContext::Instance<LoadingScene>() == this)
        ClientContext::Instance<LoadingScene>() = nullptr;
    // The art goes while no loading screen shows; the next one loads it again.
    for (const char* path : {ArtPath, BarBackPath, BarFillPath})
        ResourcesCache::Forget(path);
}

void LoadingScene::Update() {
    // The flag lets the fade-out start once, though the count stays at zero through the following
    // frames.
    if (ClientContext::Get<Users>().showing <= 0 && !_fadingOut) {
        _fadingOut = true;
        // A fade-in still running on this component would go on writing the same alpha.
        StopAllRoutines();
        StartRoutine(FadeOut());
    }
    // The key is passed on just when it changes, not every frame.
    if (_shownKey != MessageKey()) {
        _shownKey = MessageKey();
        _parts.label->SetKey(MessageKey());
    }
    _parts.progressBg->SetActive(Progress().has_value());
    if (Progress()) {
        // The bar glides towards the target instead of jumping; the velocity must persist between
        // frames for that.
        _parts.progressFill->SetFillAmount(
            engine::SmoothDamp(_parts.progressFill->FillAmount(), *Progress(), _progressVelocity,
                               ProgressSmoothTime, engine::Time::DeltaTime()));
    } else {
        _parts.progressFill->SetFillAmount(0);
        // Cleared with the fill, so the next progress starts from an empty bar at rest.
        _progressVelocity = 0;
    }
}

engine::Routine LoadingScene::FadeIn() {
    for (float t = 0; t < FadeInSeconds; t += engine::Time::DeltaTime()) {
        _parts.canvasGroup->SetAlpha(t / FadeInSeconds);
        co_await engine::NextFrame();
    }
    // The loop ends before a share of 1 is ever written, so the full value is set here.
    _parts.canvasGroup->SetAlpha(1);
}

engine::Routine LoadingScene::FadeOut() {
    // Hide may come in the middle of a fade-in: from an alpha of 0.4, half the time gives 0.2,
    // without a jump to full opacity first.
    const float startAlpha = _parts.canvasGroup->Alpha();
    for (float t = 0; t < FadeOutSeconds; t += engine::Time::DeltaTime()) {
        const float share = t / FadeOutSeconds;
        _parts.canvasGroup->SetAlpha(startAlpha * (1 - share));
        // Grows from 1 towards FadeOutScale; at a share of 0.5 it is midway between them.
        const float scale = 1 + (FadeOutScale - 1) * share;
        _parts.panel->GetNode().GetTransform().SetLocalScale({scale, scale, 1});
        co_await engine::NextFrame();
    }
    _parts.canvasGroup->SetAlpha(0);
    engine::SceneManager::Unload(*GetScene());
}
