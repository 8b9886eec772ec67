#pragma once

#include <optional>
#include <string>

#include "client/context/ClientContext.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class Scene;
}  // namespace engine
class Localized;

// The loading screen, a scene of its own shared by everyone who waits for something: the
// title art, a label and a progress bar, faded in by the first user and out once the last one
// has let it go.
class LoadingScene final : public engine::Component {
public:
    static constexpr const char* SceneName = "Loading";
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float FadeOutSeconds = 1;
    static constexpr float FadeOutScale = 1.25f;
    static constexpr float ProgressSmoothTime = 0.25f;

    // Share of the bar to show, 0 to 1; none hides the bar.
    static std::optional<float>& Progress() { return ClientContext::Get<Wanted>().progress; }
    // Localisation key of the label.
    static std::string& MessageKey() { return ClientContext::Get<Wanted>().messageKey; }

    static void Build(engine::Scene& scene);

    // Takes a share of the screen, loading it when it is the first; ends once the screen is
    // shown (or at once for a later user; with skipFade, as soon as the fade has begun).
    static engine::Routine Show(bool skipFade);
    static void Hide();
    static int Showing() { return ClientContext::Get<Users>().showing; }
    static LoadingScene* Instance() { return ClientContext::Instance<LoadingScene>().Get(); }
    // The screen is there but not fully shown: fading in or out.
    static bool Fading() {
        return ClientContext::Instance<LoadingScene>() &&
               ClientContext::Instance<LoadingScene>()->_parts.canvasGroup &&
               ClientContext::Instance<LoadingScene>()->_parts.canvasGroup->Alpha() < 1;
    }

    // Scene settings.
    struct Parts {
        engine::Handle<Localized> label;
        engine::Handle<engine::CanvasGroup> canvasGroup;
        engine::Handle<engine::Node> progressBg;
        engine::Handle<engine::Image> progressFill;
        engine::Handle<engine::RectTransform> panel;
    };
    void SetParts(const Parts& parts);

    float FillAmount() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();

    struct Wanted {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        std::optional<float> progress;
        std::string messageKey = "Loading";
    };
    // How many wait under the screen; a clean restart unloads the screen and starts again at 0.
    struct Users {
        static constexpr auto Lives = ClientContext::Lifetime::Session;
        int showing = 0;
    };

    Parts _parts;
    float _progressVelocity = 0;
    std::string _shownKey;
    bool _fadingOut = false;
};
