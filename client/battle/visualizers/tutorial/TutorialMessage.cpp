/*
 * Builds, shows and recycles the tutorial's bubbles. Create takes one from the pool, and Show
 * registers it in the shared Messages() list, fills it from the ContentsOf table, places it on the
 * canvas and fades it in; Hide fades it out, and the end of that fade calls Release, which returns
 * it to the pool. Whether a type is large decides the rest: large panels have a close button,
 * block input and give a routine to wait on, while small hints let clicks through and return at
 * once. Because bubbles are reused, a showing number tells one use from the next.
 */
#include "client/battle/visualizers/tutorial/TutorialMessage.h"

#include <algorithm>
#include <string>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "brask/pooling/Pool.h"
#include "client/battle/view/MoveToken.h"
#include "client/ui/Localized.h"
#include "client/ui/UiLayout.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color Ink{59 / 255.0f, 48 / 255.0f, 36 / 255.0f};

// The two shapes, as their art is drawn: the small hint's body sits above its centre, over
// the tail that points down.
constexpr Vector2 SmallSize{400, 190};
constexpr Vector2 LargeSize{640, 340};
constexpr Vector2 SmallContentSize{340, 104};
constexpr Vector2 SmallContentPosition{0, 15};

// The large panel's places, with and without the logo at its left.
constexpr Vector2 CaptionSize{520, 56};
constexpr Vector2 CaptionPosition{0, 96};
constexpr Vector2 ContentSize{540, 170};
constexpr Vector2 ContentPosition{0, -30};
constexpr Vector2 ContentAloneSize{540, 250};
constexpr Vector2 CaptionBesideLogoSize{380, 56};
constexpr Vector2 CaptionBesideLogoPosition{80, 96};
constexpr Vector2 ContentBesideLogoSize{380, 200};
constexpr Vector2 ContentBesideLogoPosition{80, -20};
constexpr Vector2 LogoSize{150, 150};
constexpr Vector2 LogoPosition{-200, 0};
constexpr Vector2 CloseSize{76, 76};
// Sits flush in the top right corner of the large panel: 282 + 38 reaches its half width of 320,
// and 132 + 38 its half height of 170.
constexpr Vector2 ClosePosition{282, 132};

constexpr int CaptionFontSize = 40;
constexpr int ContentFontSize = 30;
constexpr int HintFontSize = 28;

// The shake: half a swing right, full swings left and right, and half a swing back.
constexpr float ShakeFirst = 20;
constexpr float ShakeQuarter = 0.0625f;
// Covers 40 units where the first swing covers 20 in half the time, so the text moves at the same
// speed throughout.
constexpr float ShakeStep = 0.125f;

struct Contents {
    // Drives more than the art: Closable and Blocking read it, so a type made large also gains a
    // close button and stops token moves.
    bool large;
    bool logo;
    // Empty for no caption; a blank caption keeps its line but shows nothing.
    std::optional<std::string> caption;
    const char* content;
};

Contents ContentsOf(TutorialMessageType type) {
    switch (type) {
        case TutorialMessageType::Welcome:
            return {true, true, "Welcome_To_Vestrik", "Let_Me_Show_You_Few_Main_Game_Controls"};
        case TutorialMessageType::ShowUnitDragging:
            return {false, false, std::nullopt, "Drag_Unit_Here"};
        case TutorialMessageType::ShowUnitAttack:
            return {false, false, std::nullopt, "Attack_Captured_Tile_Along_The_Direction_Arrow"};
        case TutorialMessageType::RotateUnitToCaptureBothTiles:
            return {false, false, std::nullopt, "Rotate_Unit_To_Capture_Both_Tiles"};
        case TutorialMessageType::ShowManaExplanation:
            return {true, false, "This_Is_Mana", "You_Get_It_Each_Time_You_Capture_A_Tile"};
        case TutorialMessageType::ScorePointsExplanation1:
            return {true, false, "This_Is_Score_Points", "Every_Tile_Has_Score_Points"};
        case TutorialMessageType::ScorePointsExplanation2:
            return {true, false, std::nullopt, "Players_Get_Scores_From_Captured_Tiles"};
        // The caption is an empty string rather than none, so its line stays active but blank.
        case TutorialMessageType::EndOfGameExplanation:
            return {true, true, std::string(),
                    "The_Game_Ends_When_Both_Players_Have_No_Tokens_Left_Or_No_Remaining_"
                    "Uncaptured_Tiles_On_The_Map"};
        case TutorialMessageType::ShowSpellDragging:
            return {false, false, std::nullopt, "Drag_Spell_Here"};
    }
    // A type missing from the switch becomes a small hint without text, which neither blocks nor
    // waits.
    return {false, false, std::nullopt, ""};
}

// Two full shakes of the text about its home, 0.625 s in all.
engine::Routine Shake(engine::Handle<RectTransform> rect, Vector2 home) {
    struct Step {
        float offset;
        float duration;
    };
    // Offsets are measured from home, not from the previous step, and the last one is 0, so a
    // finished shake leaves the text where it began.
    constexpr Step Steps[] = {{ShakeFirst, ShakeQuarter}, {-ShakeFirst, ShakeStep},
                              {ShakeFirst, ShakeStep},    {-ShakeFirst, ShakeStep},
                              {ShakeFirst, ShakeStep},    {0, ShakeQuarter}};
    float at = 0;
    for (const Step& step : Steps) {
        const float from = at;
        const float to = step.offset;
        co_await brask::Tweener(step.duration, [rect, home, from, to](float t) {
            // The bubble can be destroyed in mid-shake, so the handle is tested on each update.
            if (rect) rect->SetAnchoredPosition(home + Vector2(from + (to - from) * t, 0));
        });
        at = to;
    }
}

struct Place {
    Vector2 size;
    Vector2 position;
};

// Where the body text goes: beside the logo, under the caption, or filling a panel that has
// neither.
Place ContentPlace(const Contents& contents) {
    if (!contents.large) return {SmallContentSize, SmallContentPosition};
    // The logo is tested before the caption, because a panel with both needs the narrower text
    // beside the logo.
    if (contents.logo) return {ContentBesideLogoSize, ContentBesideLogoPosition};
    if (contents.caption) return {ContentSize, ContentPosition};
    return {ContentAloneSize, {}};
}

}  // namespace

const engine::Template& TutorialMessage::Template() {
    static const engine::Template prefab("TutorialMessage", [](engine::Node& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta(LargeSize);
        auto& group = root.AddComponent<engine::CanvasGroup>();
        // Starts invisible; Show fades it in.
        group.SetAlpha(0);
        RectTransform& background = UiLayout::Centred(root, "Background", LargeSize);
        engine::Node& b = background.GetNode();
        // Both backgrounds fill the same body, and SetContents switches on the one that fits the
        // type.
        RectTransform& normal = UiLayout::Fill(b, "NormalBackground");
        UiLayout::Art(normal, "art/battle/TutorialBubbleSmall", true);
        RectTransform& flip = UiLayout::Fill(b, "FlipBackground");
        UiLayout::Art(flip, "art/battle/TutorialBubbleLarge", true);
        RectTransform& logo = UiLayout::Centred(b, "Logo", LogoSize, LogoPosition);
        UiLayout::Art(logo, "art/battle/TutorialLogo");
        RectTransform& caption = UiLayout::Centred(b, "Caption", CaptionSize, CaptionPosition);
        Localized& captionText = UiLayout::Translated(caption, std::nullopt, CaptionFontSize, Ink);
        RectTransform& content = UiLayout::Centred(b, "Content", ContentSize, ContentPosition);
        Localized& contentText = UiLayout::Translated(content, std::nullopt, ContentFontSize, Ink,
                                                      engine::TextAnchor::MiddleCenter, true);
        RectTransform& close = UiLayout::Centred(b, "Close", CloseSize, ClosePosition);
        engine::Button& button =
            UiLayout::ArtButton(close, UiLayout::ThreeLooks("art/dialogs/Close"));

        auto& message = root.AddComponent<TutorialMessage>();
        message.SetParts({&logo, &normal.GetNode(), &flip.GetNode(), &caption, &captionText,
                          &content, &contentText, &close, &group, &background});
        // The click handler holds a handle instead of a reference, so a click after the message is
        // gone does nothing.
        engine::Handle<TutorialMessage> handle = &message;
        message.Click = button.OnClick.Subscribe([handle] {
            if (handle) handle->Hide();
        });
    });
    return prefab;
}

void TutorialMessage::SetParts(const Parts& parts) {
    _logoRectTransform = parts.logo;
    _normalBackground = parts.normalBackground;
    _flipBackground = parts.flipBackground;
    _captionRectTransform = parts.caption;
    _captionText = parts.captionText;
    _contentRectTransform = parts.content;
    _contentText = parts.contentText;
    _buttonRectTransform = parts.button;
    _canvasGroup = parts.canvasGroup;
    _background = parts.background;
}

void TutorialMessage::Awake() {
    // This is the root's rectangle, which Show and the bobbing move. The size and pivot belong to
    // the background child, so the two do not disturb each other.
    _rectTransform = GetComponent<RectTransform>();
}

TutorialMessage* TutorialMessage::Create() {
    engine::Node* canvas = engine::SceneManager::Find(CanvasName);
    // Tested before the pool is asked, so a missing canvas leaves no bubble taken out and unused.
    if (!canvas) return nullptr;
    auto& message = brask::Pool::Instantiate<TutorialMessage>(Template());
    message.GetNode().SetParent(*canvas, false);
    return &message;
}

engine::Routine TutorialMessage::ShowAndWait(TutorialMessageType type, Vector2 position,
                                             bool topAnchored) {
    TutorialMessage* message = Create();
    if (!message) co_return;
    // Only a closable type gives a routine; for a small hint this ends at once and leaves the hint
    // on screen.
    if (auto wait = message->Show(type, position, topAnchored)) co_await std::move(*wait);
}

void TutorialMessage::HideAll() {
    // Walks the copy that Shown() returns, so a bubble leaving the shared list on release cannot
    // upset the loop.
    for (TutorialMessage* message : Shown())
        message->Hide();
}

std::vector<TutorialMessage*> TutorialMessage::Shown() {
    std::vector<TutorialMessage*> shown;
    // An entry can outlive its bubble, so dead handles are passed over.
    for (const auto& message : Messages().shown)
        if (message && message->_shown) shown.push_back(message.Get());
    return shown;
}

bool TutorialMessage::ClosableMessageVisible() {
    const auto shown = Shown();
    return std::any_of(shown.begin(), shown.end(), [](const TutorialMessage* message) {
        // A panel that is already fading out no longer counts as open.
        return !message->_hiding && Closable(message->_type);
    });
}

// The hints over the board ask for a move on the board, so the player's hands stay free under
// them: the arrow lessons are answered by turning the token and confirming it.
bool TutorialMessage::Blocking(TutorialMessageType type) {
    return Closable(type);
}

bool TutorialMessage::Closable(TutorialMessageType type) {
    return ContentsOf(type).large;
}

engine::Node* TutorialMessage::CloseButton() const {
    return _buttonRectTransform ? &_buttonRectTransform->GetNode() : nullptr;
}

float TutorialMessage::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 0;
}

std::optional<engine::Routine> TutorialMessage::Show(TutorialMessageType type, Vector2 position,
                                                     bool topAnchored) {
    engine::Node& node = GetNode();
    if (engine::Node* parent = node.Parent()) {
        if (engine::Node* lower = parent->FindChild(LowerSiblingName))
            node.SetSiblingIndex(lower->SiblingIndex() - 1);
    }
    // A bubble caught fading out counts as new: it is registered again and its fade starts from 0.
    const bool wasShown = _shown && !_hiding;
    const bool wasSmall = wasShown && !Closable(_type);
    if (!wasShown) {
        auto& shown = Messages().shown;
        // Its own old entry is removed along with dead ones before it is appended, so a bubble is
        // listed once, as the latest.
        std::erase_if(shown, [this](const auto& message) { return !message || message == this; });
        shown.emplace_back(this);
    }
    _type = type;
    _shown = true;
    _hiding = false;
    // A new number ends any wait that began with an earlier showing and tells a holder of the old
    // number that the bubble is no longer theirs.
    ++_showing;
    _blocking = Blocking(type);
    // Release sets this back to true when a blocking panel goes.
    if (_blocking) MoveToken::TokenMoveTime = false;
    StopRoutine(_fade);
    // A bubble already on screen continues from its present alpha, so changing its text does not
    // make it blink.
    _fade = StartRoutine(Fade(wasShown ? Alpha() : 0, 1, false));
    SetContents(type);
    // Must follow SetContents, because KeepOnCanvas measures the background size set there, and
    // must come before Animate, which takes this position as the foot of its bob.
    if (_rectTransform) _rectTransform->SetAnchoredPosition(KeepOnCanvas(position, topAnchored));

    // The old bob would otherwise keep pulling the bubble back to its previous place.
    StopRoutine(_animation);
    if (type == TutorialMessageType::ShowUnitDragging ||
        type == TutorialMessageType::ShowSpellDragging) {
        // A hint shown again where a small one already was starts at the top of its bob.
        _bobFromTop = wasSmall;
        _animation = StartRoutine(Animate());
    }
    if (Closable(type)) return WaitUntilClosed(this, _showing);
    // Small hints alone are remembered, so ShowCurrent can bring the last one back after a large
    // panel. The position is stored as asked for, before clamping, and is fitted to the canvas
    // again on the next showing.
    Messages().currentType = type;
    Messages().currentPosition = position;
    return std::nullopt;
}

// A bubble hangs below its point when top-anchored; one that would leave the canvas stands above
// its point instead, and is then moved in as far as it must: a panel whose close button is off
// the screen could never be closed.
Vector2 TutorialMessage::KeepOnCanvas(Vector2 position, bool topAnchored) {
    if (!_background) return position;
    const Vector2 size = _background->SizeDelta();
    const engine::Node* parent = GetNode().Parent();
    const auto* canvas = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Positions count from the canvas centre, so the edges lie at plus and minus half.
    const Vector2 half = canvas ? Vector2(canvas->Width() / 2, canvas->Height() / 2) : Vector2();
    float pivot = topAnchored ? TopAnchoredPivot : 0.5f;
    // The body's lower edge is the position less pivot times height. If that falls under the
    // canvas edge and its margin, the mirrored pivot puts the body on the other side of the point.
    if (canvas && topAnchored && position.y - pivot * size.y < -half.y + CanvasMargin)
        pivot = 1 - TopAnchoredPivot;
    _background->SetPivot({_background->Pivot().x, pivot});
    if (!canvas) return position;
    const auto clamp = [](float value, float low, float high) {
        // A body larger than the canvas makes low exceed high, which std::clamp does not allow.
        // With margins aside, a 640 wide panel on a 600 wide canvas gives 20 and -20, so it is
        // centred at 0.
        return low > high ? (low + high) / 2 : std::clamp(value, low, high);
    };
    // The limits keep the whole body inside: a 640 wide panel on a 1280 wide canvas may lie from
    // -320 to 320, less the margin. The upper limit also leaves room for the bob, which lifts the
    // bubble by AnimationMoveDelta.
    return {
        clamp(position.x, -half.x + size.x / 2 + CanvasMargin, half.x - size.x / 2 - CanvasMargin),
        clamp(position.y, -half.y + pivot * size.y + CanvasMargin,
              half.y - (1 - pivot) * size.y - CanvasMargin - AnimationMoveDelta)};
}

void TutorialMessage::ShowCurrent() {
    Show(Messages().currentType, Messages().currentPosition, false);
}

void TutorialMessage::SetContents(TutorialMessageType type) {
    const Contents contents = ContentsOf(type);
    // A pooled bubble still has the look of its last use, so sizes, places and visibility are set
    // for both shapes, not just switched on where needed.
    if (_background) _background->SetSizeDelta(contents.large ? LargeSize : SmallSize);
    if (_normalBackground) _normalBackground->SetActive(!contents.large);
    if (_flipBackground) _flipBackground->SetActive(contents.large);
    if (_logoRectTransform) _logoRectTransform->GetNode().SetActive(contents.logo);
    if (_buttonRectTransform) _buttonRectTransform->GetNode().SetActive(contents.large);
    // Small hints must let clicks and drags reach the board beneath them.
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(contents.large);
    if (_captionRectTransform) {
        _captionRectTransform->GetNode().SetActive(contents.caption.has_value());
        _captionRectTransform->SetSizeDelta(contents.logo ? CaptionBesideLogoSize : CaptionSize);
        _captionRectTransform->SetAnchoredPosition(contents.logo ? CaptionBesideLogoPosition
                                                                 : CaptionPosition);
    }
    if (_captionText && contents.caption) {
        // A blank caption keeps its line empty.
        if (contents.caption->empty()) {
            // The key is cleared before the blank is written, so the translated text of an earlier
            // use does not stay on.
            _captionText->SetKey(std::nullopt);
            if (engine::Text* text = _captionText->Text()) text->SetText(" ");
        } else {
            _captionText->SetKey(*contents.caption);
        }
    }
    // Worked out from the same contents as the caption and logo above, so the text does not run
    // into either.
    const Place content = ContentPlace(contents);
    if (_contentRectTransform) {
        _contentRectTransform->SetSizeDelta(content.size);
        _contentRectTransform->SetAnchoredPosition(content.position);
    }
    if (_contentText) {
        _contentText->SetKey(std::string(contents.content));
        if (engine::Text* text = _contentText->Text()) {
            const int size = contents.large ? ContentFontSize : HintFontSize;
            text->SetFontSize(size);
            text->SetResizeTextMaxSize(size);
            // Long translations may shrink to three fifths of the normal size: 30 goes down to 18,
            // and 28 to 16 in whole numbers.
            text->SetResizeTextMinSize(size * 3 / 5);
        }
    }
}

engine::Routine TutorialMessage::WaitUntilClosed(engine::Handle<TutorialMessage> message,
                                                 std::uint64_t showing) {
    // Three things end the wait: the bubble is destroyed, it is shown again under a new number, or
    // Release clears _shown. Hide alone does not, so the waiting routine resumes after the
    // fade-out.
    while (message && message->_showing == showing && message->_shown)
        co_await engine::NextFrame();
}

void TutorialMessage::Hide() {
    // A second call during the fade is ignored; it would start the fade afresh and put off the
    // release.
    if (!_shown || _hiding) return;
    _hiding = true;
    StopRoutine(_fade);
    // Starts from the present alpha, so a bubble hidden while still fading in does not flash to
    // full first.
    _fade = StartRoutine(Fade(Alpha(), 0, true));
}

engine::Routine TutorialMessage::Fade(float from, float to, bool thenRelease) {
    engine::Handle<engine::CanvasGroup> group = _canvasGroup;
    co_await brask::Tweener(
        ShowDuration,
        [group, from, to](float p) {
            if (group) group->SetAlpha(from + (to - from) * p);
        },
        thenRelease ? brask::Easing::CubicEaseOut : brask::Easing::CubicEaseIn);
    // Comes last because it gives the node back to the pool. A fade-out cut short by a new Show is
    // stopped before this point, so the bubble stays in use.
    if (thenRelease) Release();
}

void TutorialMessage::Release() {
    // Fade calls this as its final step, so the bob and the shake are what may still be running;
    // left alone they would move the bubble in its next use.
    StopRoutine(_animation);
    StopRoutine(_shake);
    // Must be read before the flag is cleared below. A small hint never took the input away, so it
    // does not give it back either.
    if (_blocking) MoveToken::TokenMoveTime = true;
    _shown = false;
    _hiding = false;
    _blocking = false;
    // Unlisted before it enters the pool, so Shown() cannot return a bubble that is waiting for
    // reuse.
    std::erase_if(Messages().shown,
                  [this](const auto& message) { return !message || message == this; });
    brask::Pool::Destroy(GetNode());
}

engine::Routine TutorialMessage::Animate() {
    if (!_rectTransform) co_return;
    engine::Handle<RectTransform> rect = _rectTransform;
    const Vector2 p = rect->AnchoredPosition();
    const Vector2 top = p + Vector2(0, AnimationMoveDelta);
    // The resting position is the foot of the bob in both cases; the flag only chooses which end
    // comes first.
    Vector2 from = _bobFromTop ? top : p;
    Vector2 to = _bobFromTop ? p : top;
    while (_shown) {
        co_await brask::Tweener(BobbingDuration, [rect, from, to](float t) {
            if (rect) rect->SetAnchoredPosition(from + (to - from) * t);
        });
        // The ends change places after each pass, so the next one runs back the other way without
        // a jump.
        std::swap(from, to);
    }
}

void TutorialMessage::ShakeText() {
    if (!_shown || !_contentRectTransform) return;
    // A second shake replaces the first instead of fighting it over the same position.
    StopRoutine(_shake);
    engine::Handle<RectTransform> rect = _contentRectTransform;
    // Home comes from the layout table, not from where the text now stands: a shake stopped midway
    // leaves it off centre, and starting from there would shift it a little more each time.
    _shake = StartRoutine(Shake(rect, ContentPlace(ContentsOf(_type)).position));
}
