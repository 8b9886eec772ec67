/*
 * Shows one modal message at a time from a record in the client context. Show writes the record,
 * loads the scene if none is there or on its way, waits for the screen to register itself in
 * Start, and has Setup fill the view. From then on Update compares the record with the copies
 * Setup took and fills the view again when they differ. A press runs the callback and normally
 * unloads the scene, and OnDestroy clears the showing flag so that the next Show loads it anew.
 */
#include "client/scenes/MessageScreen.h"

#include <utility>

#include "client/context/ClientContext.h"
#include "client/scenes/Dummy.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/DialogTemplates.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

// Above every other canvas of the game.
constexpr int OverEverything = 1000;

}  // namespace

void MessageScreen::Register() {
    engine::SceneManager::Register(SceneName, Build);
}

void MessageScreen::Build(engine::Scene& scene) {
    engine::Node& root = scene.AddRoot("Message Canvas");
    auto& canvas = root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    scaler.SetMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    auto* view = DialogTemplates::MessageView(DialogTemplates::Frame::Small)
                     .Instantiate(&root)
                     .GetComponent<MessageView>();
    root.AddComponent<MessageScreen>().SetParts(
        {view, &canvas, &DialogTemplates::MessageText(), &DialogTemplates::BarButton()});
}

// The arguments are taken by value because the routine runs on after the call that made it, and
// references could dangle by then.
engine::Routine MessageScreen::Show(std::string titleKey, std::string textKey,
                                    Locale::Parameters parameters, bool closeButton,
                                    Callback onButtonClick, std::vector<std::string> buttons) {
    Message().TitleKey = std::move(titleKey);
    Message().TextKey = std::move(textKey);
    Message().Parameters = std::move(parameters);
    Message().CloseButton = closeButton;
    Message().OnButtonClick = std::move(onButtonClick);
    Message().Buttons = std::move(buttons);
    if (!Message().showing) {
        // Set before the first wait, so a second Show during the load starts no second scene: it
        // replaces the message, and both calls end up showing the later one.
        Message().showing = true;
        const engine::SceneOperation load =
            engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
        co_await load;
        // Not registered (logged), or replaced by a scene loaded alone at once.
        if (!load.GetScene()) {
            // Lets the next Show try the load again and ends the wait of others below.
            Message().showing = false;
            co_return;
        }
    }
    // A finished load is not enough, as the instance is set in Start. The flag is the other way
    // out, for a screen destroyed before it got there.
    co_await engine::WaitUntil(
        [] { return ClientContext::Instance<MessageScreen>() || !Message().showing; });
    // Called outright because Update sees no difference when the same message is asked for twice.
    if (ClientContext::Instance<MessageScreen>()) ClientContext::Instance<MessageScreen>()->Setup();
}

void MessageScreen::Auto(engine::Routine show) {
    Dummy::Instance().StartRoutine(std::move(show));
}

void MessageScreen::Hide() {
    if (ClientContext::Instance<MessageScreen>() &&
        ClientContext::Instance<MessageScreen>()->_parts.messageView)
        ClientContext::Instance<MessageScreen>()->_parts.messageView->OnCloseClick();
}

void MessageScreen::SetParts(const Parts& parts) {
    _parts = parts;
}

void MessageScreen::Start() {
    // Ends the wait in Show.
    ClientContext::Instance<MessageScreen>() = this;
    if (_parts.messageView) {
        _buttonClicked = _parts.messageView->ButtonClicked.Subscribe(
            [this](MessageView::EventArgs& args) { OnViewButtonClicked(args); });
    }
    if (_parts.canvas) {
        _parts.canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
        _parts.canvas->SetSortingOrder(OverEverything);
    }
}

void MessageScreen::Update() {
    // The callback is left out: a std::function cannot be compared, and it is read from the record
    // at each press, so a new one takes effect without Setup.
    if (Message().TitleKey != _titleKey || Message().TextKey != _textKey ||
        Message().Parameters != _parameters || Message().CloseButton != _closeButton ||
        Message().Buttons != _buttons) {
        Setup();
    }
}

void MessageScreen::OnDestroy() {
    // Also a screen gone before it started: its scene was replaced as it loaded.
    if (!ClientContext::Instance<MessageScreen>() ||
        ClientContext::Instance<MessageScreen>() == this) {
        // Skipped when another screen has already registered, whose instance and flag must stay.
        ClientContext::Instance<MessageScreen>() = nullptr;
        Message().showing = false;
    }
    _buttonClicked.Reset();
}

void MessageScreen::Setup() {
    // Copied before the check of the parts, or a screen lacking one would have Update call Setup
    // every frame.
    _titleKey = Message().TitleKey;
    _textKey = Message().TextKey;
    _parameters = Message().Parameters;
    _closeButton = Message().CloseButton;
    _buttons = Message().Buttons;
    if (!_parts.messageView || !_parts.textTemplate || !_parts.buttonTemplate) return;
    // Made once and reused; later messages change just its key and parameters.
    if (!_textContent) _textContent = &_parts.textTemplate->Instantiate(&GetNode());
    if (auto* text = _textContent->GetComponentInChildren<Localized>(true))
        text->SetKey(_textKey, _parameters);

    // The same template once per label: two labels give two entries, none gives an empty list.
    const std::vector<const engine::Template*> buttonTemplates(_buttons.size(),
                                                               _parts.buttonTemplate);
    _parts.messageView->Initialize(_titleKey, *_textContent, _closeButton, buttonTemplates, false);
    const auto& copies = _parts.messageView->Buttons();
    // Labels go to the copies by position, up to the shorter of the two lists; an empty copy or
    // one without ButtonWithValue is passed over.
    for (size_t i = 0; i < copies.size() && i < _buttons.size(); ++i) {
        if (auto* button = copies[i] ? copies[i]->GetComponent<ButtonWithValue>() : nullptr)
            button->Initialize("", _buttons[i], false);
    }
}

void MessageScreen::OnViewButtonClicked(MessageView::EventArgs& args) {
    // The callback may ask for another message, which replaces Message().OnButtonClick.
    const Callback callback = Message().OnButtonClick;
    if (callback) callback(args);
    // The callback got args by reference, so it can set PreventClose to keep the message up.
    if (!args.PreventClose && GetScene()) engine::SceneManager::Unload(*GetScene());
}
