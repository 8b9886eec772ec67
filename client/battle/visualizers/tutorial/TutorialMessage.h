#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/battle/visualizers/tutorial/TutorialMessageType.h"
#include "client/context/ClientContext.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector2.h"

namespace engine {
class CanvasGroup;
class Node;
class RectTransform;
}  // namespace engine
class Localized;

// A tutorial bubble on the battle HUD's front canvas: a small pointing hint or a large panel
// with a close button. A blocking bubble keeps the player's hands off the tokens until it is
// closed; the hints over the board let the pointer through to the tiles and tokens below.
class TutorialMessage final : public engine::Component {
public:
    static constexpr float ShowDuration = 0.25f;
    static constexpr float AnimationMoveDelta = 10;
    static constexpr const char* LowerSiblingName = "TurnUI";
    static constexpr const char* CanvasName = "FrontCanvas";
    // Seconds of one way of the bobbing.
    static constexpr float BobbingDuration = 0.5f;
    static constexpr float TopAnchoredPivot = 1.15f;
    // The least room between a bubble and the canvas's edge.
    static constexpr float CanvasMargin = 8;

    // The bubble's layout.
    static const engine::Template& Template();
    // A bubble from the pool under the scene's front canvas, not shown yet; null without one.
    static TutorialMessage* Create();
    // A new bubble of that type shown on the front canvas; ends when it is gone again.
    static engine::Routine ShowAndWait(TutorialMessageType type, engine::Vector2 position,
                                       bool topAnchored);
    // Hides every bubble that is shown.
    static void HideAll();
    // A bubble with a close button is open.
    static bool ClosableMessageVisible();
    // Every bubble shown now, oldest first.
    static std::vector<TutorialMessage*> Shown();

    // Whether the type blocks the player's moves while it is shown.
    static bool Blocking(TutorialMessageType type);
    // Whether the type is a panel closed by its button, whose showing is a routine.
    static bool Closable(TutorialMessageType type);

    // Shows the bubble; the closable types return the routine that ends once it is closed.
    std::optional<engine::Routine> Show(TutorialMessageType type, engine::Vector2 position,
                                        bool topAnchored);
    // Shows the hint last shown again, where it was.
    void ShowCurrent();
    void Hide();
    engine::Routine Animate();
    void ShakeText();

    bool IsShown() const { return _shown && !_hiding; }
    // Counts the showings of this pooled bubble.
    std::uint64_t Showing() const { return _showing; }
    TutorialMessageType Type() const { return _type; }
    engine::RectTransform* Background() const { return _background.Get(); }
    engine::RectTransform* Content() const { return _contentRectTransform.Get(); }
    engine::RectTransform* Caption() const { return _captionRectTransform.Get(); }
    engine::Node* CloseButton() const;
    float Alpha() const;

    struct Parts {
        engine::RectTransform* logo = nullptr;
        engine::Node* normalBackground = nullptr;
        engine::Node* flipBackground = nullptr;
        engine::RectTransform* caption = nullptr;
        Localized* captionText = nullptr;
        engine::RectTransform* content = nullptr;
        Localized* contentText = nullptr;
        engine::RectTransform* button = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::RectTransform* background = nullptr;
    };
    void SetParts(const Parts& parts);
    // The close button's click.
    engine::Subscription Click;

protected:
    void Awake() override;

private:
    // The last hint shown, for ShowCurrent, and the bubbles shown now; a clean restart
    // forgets them.
    struct Shared {
        static constexpr auto Lives = ClientContext::Lifetime::Session;
        TutorialMessageType currentType = TutorialMessageType::ShowUnitDragging;
        engine::Vector2 currentPosition;
        std::vector<engine::Handle<TutorialMessage>> shown;
    };
    static Shared& Messages() { return ClientContext::Get<Shared>(); }

    void SetContents(TutorialMessageType type);
    engine::Vector2 KeepOnCanvas(engine::Vector2 position, bool topAnchored);
    engine::Routine Fade(float from, float to, bool thenRelease);
    // Ends once this showing of the bubble is over.
    static engine::Routine WaitUntilClosed(engine::Handle<TutorialMessage> message,
                                           std::uint64_t showing);
    void Release();

    engine::Handle<engine::RectTransform> _logoRectTransform;
    engine::Handle<engine::Node> _normalBackground;
    engine::Handle<engine::Node> _flipBackground;
    engine::Handle<engine::RectTransform> _captionRectTransform;
    engine::Handle<Localized> _captionText;
    engine::Handle<engine::RectTransform> _contentRectTransform;
    engine::Handle<Localized> _contentText;
    engine::Handle<engine::RectTransform> _buttonRectTransform;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::RectTransform> _background;
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::RoutineHandle _animation;
    engine::RoutineHandle _fade;
    engine::RoutineHandle _shake;
    TutorialMessageType _type = TutorialMessageType::Welcome;
    bool _shown = false;
    bool _hiding = false;
    bool _blocking = false;
    bool _bobFromTop = false;
    // Counts the showings of this pooled bubble, so a wait knows its own showing is over.
    std::uint64_t _showing = 0;
};
