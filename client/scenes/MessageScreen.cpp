#include "client/scenes/MessageScreen.h"

#include <utility>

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

engine::Routine MessageScreen::Show(std::string titleKey, std::string textKey,
                                    Locale::Parameters parameters, bool closeButton,
                                    Callback onButtonClick, std::vector<std::string> buttons) {
    TitleKey = std::move(titleKey);
    TextKey = std::move(textKey);
    Parameters = std::move(parameters);
    CloseButton = closeButton;
    OnButtonClick = std::move(onButtonClick);
    Buttons = std::move(buttons);
    if (!_showing) {
        _showing = true;
        const engine::SceneOperation load =
            engine::SceneManager::Load(SceneName, engine::LoadSceneMode::Additive);
        co_await load;
        // Not registered (logged), or replaced by a scene loaded alone at once.
        if (!load.GetScene()) {
            _showing = false;
            co_return;
        }
    }
    co_await engine::WaitUntil([] { return _instance || !_showing; });
    if (_instance) _instance->Setup();
}

void MessageScreen::Auto(engine::Routine show) {
    Dummy::Instance().StartRoutine(std::move(show));
}

void MessageScreen::Hide() {
    if (_instance && _instance->_parts.messageView) _instance->_parts.messageView->OnCloseClick();
}

void MessageScreen::SetParts(const Parts& parts) {
    _parts = parts;
}

void MessageScreen::Start() {
    _instance = this;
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
    if (TitleKey != _titleKey || TextKey != _textKey || Parameters != _parameters ||
        CloseButton != _closeButton || Buttons != _buttons) {
        Setup();
    }
}

void MessageScreen::OnDestroy() {
    // Also a screen gone before it started: its scene was replaced as it loaded.
    if (!_instance || _instance == this) {
        _instance = nullptr;
        _showing = false;
    }
    _buttonClicked.Reset();
}

void MessageScreen::Setup() {
    _titleKey = TitleKey;
    _textKey = TextKey;
    _parameters = Parameters;
    _closeButton = CloseButton;
    _buttons = Buttons;
    if (!_parts.messageView || !_parts.textTemplate || !_parts.buttonTemplate) return;
    if (!_textContent) _textContent = &_parts.textTemplate->Instantiate(&GetNode());
    if (auto* text = _textContent->GetComponentInChildren<Localized>(true))
        text->SetKey(_textKey, _parameters);

    const std::vector<const engine::Template*> buttonTemplates(_buttons.size(),
                                                               _parts.buttonTemplate);
    _parts.messageView->Initialize(_titleKey, *_textContent, _closeButton, buttonTemplates, false);
    const auto& copies = _parts.messageView->Buttons();
    for (size_t i = 0; i < copies.size() && i < _buttons.size(); ++i) {
        if (auto* button = copies[i] ? copies[i]->GetComponent<ButtonWithValue>() : nullptr)
            button->Initialize("", _buttons[i], false);
    }
}

void MessageScreen::OnViewButtonClicked(MessageView::EventArgs& args) {
    // The callback may ask for another message, which replaces OnButtonClick.
    const Callback callback = OnButtonClick;
    if (callback) callback(args);
    if (!args.PreventClose && GetScene()) engine::SceneManager::Unload(*GetScene());
}
