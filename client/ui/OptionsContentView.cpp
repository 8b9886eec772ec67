#include "client/ui/OptionsContentView.h"

#include <functional>
#include <string>
#include <utility>

#include "client/sound/SoundController.h"
#include "client/ui/LanguagesListContentView.h"
#include "client/ui/Locale.h"
#include "client/ui/MessageView.h"
#include "client/ui/OwnerMarks.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Storage.h"

namespace {

engine::Subscription OnClick(ButtonWithValue* button, std::function<void()> handler) {
    if (!button || !button->Button()) return {};
    return button->Button()->OnClick.Subscribe(std::move(handler));
}

const char* SwitchKey(bool on) {
    return on ? "ON" : "OFF";
}

}  // namespace

void OptionsContentView::SetParts(const Parts& parts) {
    _musicButton = parts.musicButton;
    _soundButton = parts.soundButton;
    _languageButton = parts.languageButton;
    _ownerMarksButton = parts.ownerMarksButton;
    _privacyPolicyButton = parts.privacyPolicyButton;
    _messageViewTemplate = parts.messageViewTemplate;
    _languagesListTemplate = parts.languagesListTemplate;
}

void OptionsContentView::Awake() {
    _musicClick = OnClick(_musicButton.Get(), [this] { OnMusicClick(); });
    _soundClick = OnClick(_soundButton.Get(), [this] { OnSoundClick(); });
    _languageClick = OnClick(_languageButton.Get(), [this] { OnLanguageClick(); });
    _ownerMarksClick = OnClick(_ownerMarksButton.Get(), [this] { OnOwnerMarksClick(); });
    if (_privacyPolicyButton) {
        _privacyPolicyClick =
            _privacyPolicyButton->OnClick.Subscribe([this] { OnPrivacyPolicyClick(); });
    }
}

void OptionsContentView::Initialize() {
    const SoundController& sound = SoundController::Instance();
    if (_musicButton) _musicButton->Initialize(SwitchKey(sound.MusicOn()), 0);
    if (_soundButton) _soundButton->Initialize(SwitchKey(sound.SoundOn()), 0);
    if (_languageButton) _languageButton->Initialize(Locale::LocaleName(), 0);
    if (_ownerMarksButton) _ownerMarksButton->Initialize(SwitchKey(OwnerMarks::On()), 0);
}

void OptionsContentView::OnOwnerMarksClick() {
    OwnerMarks::SetOn(!OwnerMarks::On());
    Initialize();
}

void OptionsContentView::OnMusicClick() {
    SoundController& sound = SoundController::Instance();
    sound.SetMusicOn(!sound.MusicOn());
    Initialize();
}

void OptionsContentView::OnSoundClick() {
    SoundController& sound = SoundController::Instance();
    sound.SetSoundOn(!sound.SoundOn());
    Initialize();
}

void OptionsContentView::OnLanguageClick() {
    if (!_messageViewTemplate || !_languagesListTemplate || !GetScene()) return;
    engine::Scene& scene = *GetScene();
    auto* view = scene.AddRoot(_messageViewTemplate->Build()).GetComponent<MessageView>();
    auto* list =
        scene.AddRoot(_languagesListTemplate->Build()).GetComponent<LanguagesListContentView>();
    if (!view || !list) return;
    list->Initialize(*view);
    view->Initialize("Language", list->GetNode(), true, {}, true);
    _languageDialogClicked = view->ButtonClicked.Subscribe([this](MessageView::EventArgs&) {
        _languageDialogClicked.Reset();
        Initialize();
    });
}

void OptionsContentView::OnPrivacyPolicyClick() {
    engine::OpenUrl(
        engine::Storage::Settings().GetString(PrivacyPolicyUrlKey, DefaultPrivacyPolicyUrl));
}
