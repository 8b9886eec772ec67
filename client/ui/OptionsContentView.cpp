/*
 * Shows the current options on buttons and changes them on click. State stays with the sound
 * controller, the owner marks and the locale, not in this view: a switch handler flips the value
 * there, then calls Initialize to read everything back. The language button opens a separate
 * dialog instead.
 */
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

// A missing button gives an empty subscription, so a scene may leave out any of these parts.
engine::Subscription OnClick(ButtonWithValue* button, std::function<void()> handler) {
    if (!button || !button->Button()) return {};
    return button->Button()->OnClick.Subscribe(std::move(handler));
}

// Returns key names from the text list, not translated words.
const char* SwitchKey(bool on) {
    return on ? "ON" : "OFF";
}

}  // namespace

void OptionsContentView::SetParts(const Parts& parts) {
    _parts = parts;
}

// Clicks are wired here and not in Initialize, which runs again after each change.
void OptionsContentView::Awake() {
    _musicClick = OnClick(_parts.musicButton.Get(), [this] { OnMusicClick(); });
    _soundClick = OnClick(_parts.soundButton.Get(), [this] { OnSoundClick(); });
    _languageClick = OnClick(_parts.languageButton.Get(), [this] { OnLanguageClick(); });
    _ownerMarksClick = OnClick(_parts.ownerMarksButton.Get(), [this] { OnOwnerMarksClick(); });
    if (_parts.privacyPolicyButton) {
        _privacyPolicyClick =
            _parts.privacyPolicyButton->OnClick.Subscribe([this] { OnPrivacyPolicyClick(); });
    }
}

void OptionsContentView::Initialize() {
    const SoundController& sound = SoundController::Instance();
    if (_parts.musicButton) _parts.musicButton->Initialize(SwitchKey(sound.MusicOn()), 0);
    if (_parts.soundButton) _parts.soundButton->Initialize(SwitchKey(sound.SoundOn()), 0);
    // Unlike the switches, which pass a key, this passes the current locale's own LocaleName text.
    if (_parts.languageButton) _parts.languageButton->Initialize(Locale::LocaleName(), 0);
    if (_parts.ownerMarksButton)
        _parts.ownerMarksButton->Initialize(SwitchKey(OwnerMarks::On()), 0);
}

void OptionsContentView::OnOwnerMarksClick() {
    // Reads and inverts the current value, so On() true stores false and the button then gets
    // "OFF".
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
    // Both templates and a scene are needed, so this is checked before anything is built.
    if (!_parts.messageViewTemplate || !_parts.languagesListTemplate || !GetScene()) return;
    engine::Scene& scene = *GetScene();
    auto* view = scene.AddRoot(_parts.messageViewTemplate->Build()).GetComponent<MessageView>();
    auto* list = scene.AddRoot(_parts.languagesListTemplate->Build())
                     .GetComponent<LanguagesListContentView>();
    if (!view || !list) return;
    list->Initialize(*view);
    // The list becomes the dialog's content, with a close button, no bar buttons, and sorting on
    // so that it draws above sorted dialogs still open.
    view->Initialize("Language", list->GetNode(), true, {}, true);
    _languageDialogClicked = view->ButtonClicked.Subscribe([this](MessageView::EventArgs&) {
        _languageDialogClicked.Reset();
        Initialize();
    });
}

void OptionsContentView::OnPrivacyPolicyClick() {
    // The stored setting is asked for first, with the built-in address as the fallback.
    engine::OpenUrl(
        engine::Storage::Settings().GetString(PrivacyPolicyUrlKey, DefaultPrivacyPolicyUrl));
}
