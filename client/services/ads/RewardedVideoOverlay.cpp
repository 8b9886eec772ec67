/*
 * Builds a full-screen overlay in code and plays a pretend video on it: a countdown and a filling
 * bar. Open creates the nodes, stores the events and draws the first state; Update then calls Play
 * with the real time passed. Reaching the end reports finished once but leaves the overlay open
 * until the close button is pressed. Close reports whether the end was reached, whereas Dismiss
 * removes the overlay silently.
 */
#include "client/services/ads/RewardedVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;

constexpr Vector2 ReferenceResolution{720, engine::AssetStore::ReferenceScreenHeight};
constexpr Vector2 PanelSize{620, 480};
constexpr Vector2 CloseSize{84, 84};
constexpr Vector2 BarSize{440, 28};
constexpr int CountdownSize = 140;

constexpr engine::Color Dim{0, 0, 0, 0.8f};
constexpr engine::Color Ink{0.137f, 0.122f, 0.169f};
// The same colour as Ink, mostly transparent, so the unplayed part of the bar stays faint.
constexpr engine::Color Track{0.137f, 0.122f, 0.169f, 0.35f};
constexpr engine::Color Gold{1, 0.827f, 0.302f};

// A rectangle of that size, centred on its anchor in the parent plus `position`.
engine::RectTransform& Place(engine::Node& parent, std::string name, Vector2 anchor, Vector2 size,
                             Vector2 position = {}) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& AddImage(engine::RectTransform& rect, engine::Color color,
                        const char* art = nullptr) {
    auto& image = rect.GetNode().AddComponent<engine::Image>();
    image.SetColor(color);
    if (art) image.SetSprite(engine::AssetStore::Current().LoadSprite(art));
    return image;
}

}  // namespace

RewardedVideoOverlay& RewardedVideoOverlay::Open(float seconds, Events events) {
    // A persistent root outlives scene changes, so a video goes on if the game loads another scene
    // beneath it.
    engine::Node& root = engine::SceneManager::AddPersistentRoot(ObjectName);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    // Expand keeps the whole reference area on screen at any aspect ratio, so the panel is not cut
    // off.
    scaler.SetMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas.UpdatePlacement();

    // The dimmed screen also keeps the pointer away from the game below.
    auto& dim = root.AddChild("Dim").AddComponent<engine::RectTransform>();
    dim.SetAnchors({0, 0}, {1, 1});
    // With the anchors in opposite corners, a zero size delta means exactly the parent's size.
    dim.SetSizeDelta({0, 0});
    AddImage(dim, Dim);

    engine::RectTransform& panel = Place(root, "Panel", {0.5f, 0.5f}, PanelSize);
    AddImage(panel, {1, 1, 1}, "art/dialogs/Frame_Small");
    // The whole panel is a button: a press on it counts as a click on the advertisement.
    auto& panelButton = panel.GetNode().AddComponent<engine::Button>();

    auto& countdown = Place(panel.GetNode(), "Countdown", {0.5f, 0.5f}, {300, 180}, {0, 30})
                          .GetNode()
                          .AddComponent<engine::Text>();
    countdown.SetFontSize(CountdownSize);
    countdown.SetColor(Ink);
    countdown.SetAlignment(engine::TextAnchor::MiddleCenter);
    countdown.SetSupportRichText(false);
    // The countdown and the bar ignore the pointer, so presses on them go to the panel behind.
    countdown.SetRaycastTarget(false);

    engine::RectTransform& bar = Place(panel.GetNode(), "Video", {0.5f, 0.5f}, BarSize, {0, -110});
    AddImage(bar, Track).SetRaycastTarget(false);
    auto& played = bar.GetNode().AddChild("Played").AddComponent<engine::RectTransform>();
    played.SetAnchors({0, 0}, {1, 1});
    played.SetSizeDelta({0, 0});
    engine::Image& playedImage = AddImage(played, Gold);
    playedImage.SetRaycastTarget(false);

    engine::RectTransform& close =
        Place(panel.GetNode(), "Close", {1, 1}, CloseSize, {-CloseSize.x / 2, -CloseSize.y / 2});
    AddImage(close, {1, 1, 1}, "art/dialogs/Close_Normal");
    auto& closeButton = close.GetNode().AddComponent<engine::Button>();

    auto& overlay = root.AddComponent<RewardedVideoOverlay>();
    overlay._seconds = seconds;
    overlay._events = std::move(events);
    // Real time is used, so pausing or slowing the game does not hold up the video. The duration
    // must be above zero, as Play divides by it.
    overlay._openedAt = engine::Time::RealtimeSinceStartup();
    overlay._countdown = countdown;
    overlay._played = playedImage;
    // The handlers capture the overlay by reference, and the overlay holds their subscriptions
    // itself.
    overlay._closeClicked = closeButton.OnClick.Subscribe([&overlay] { overlay.Close(); });
    overlay._panelClicked = panelButton.OnClick.Subscribe([&overlay] {
        if (overlay._events.clicked) overlay._events.clicked();
    });
    // Fills in the countdown and the empty bar now, before the first update.
    overlay.Play(0);
    return overlay;
}

void RewardedVideoOverlay::Update() {
    // A dismissed overlay must not play on if another update reaches it before it is gone.
    if (!_closed) Play(engine::Time::RealtimeSinceStartup() - _openedAt);
}

void RewardedVideoOverlay::Play(double elapsed) {
    // For a 5 second video, 1.2 seconds in leaves 3.8, shown rounded up as 4, with the bar at
    // 0.24. Past the end, the time left stays at 0 and the bar at 1.
    const double left = std::max(0.0, _seconds - elapsed);
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    _played->SetFillAmount(static_cast<float>(std::min(1.0, elapsed / _seconds)));
    if (left > 0 || _finished) return;
    // Set before the event is sent, so later updates, which still find no time left, do not report
    // the end again.
    _finished = true;
    _countdown->GetNode().SetActive(false);
    if (_events.finished) _events.finished();
}

void RewardedVideoOverlay::Close() {
    if (_closed) return;
    // Taken out first, because Dismiss empties all the events.
    const auto closed = std::move(_events.closed);
    Dismiss();
    // Told last, when this overlay is already marked closed, so the receiver may open another one.
    if (closed) closed(_finished);
}

void RewardedVideoOverlay::Dismiss() {
    _closed = true;
    // Dropping the events ensures that no callback reaches an owner that dismissed the overlay
    // while being destroyed itself.
    _events = {};
    engine::Node::Destroy(GetNode());
}
