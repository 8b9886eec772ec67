#pragma once

#include <string_view>

#include "client/ui/ButtonWithValue.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"

// The options dialog's content: the music and sound switches, the language choice, the owner
// marks for colour-blind players and the privacy policy, which opens in the system browser at
// the address kept in the settings.
class OptionsContentView : public engine::Component {
public:
    static constexpr std::string_view PrivacyPolicyUrlKey = "Settings:PrivacyPolicyUrl";
    // The game's own page, until a build sets another address.
    static constexpr std::string_view DefaultPrivacyPolicyUrl = "https://vestrik.example/privacy";

    // Scene settings: the buttons, and the templates of the language dialog and its list.
    struct Parts {
        engine::Handle<ButtonWithValue> musicButton;
        engine::Handle<ButtonWithValue> soundButton;
        engine::Handle<ButtonWithValue> languageButton;
        engine::Handle<ButtonWithValue> ownerMarksButton;
        engine::Handle<engine::Button> privacyPolicyButton;
        const engine::Template* messageViewTemplate = nullptr;
        const engine::Template* languagesListTemplate = nullptr;
    };
    void SetParts(const Parts& parts);

    // Shows the current switches and language on the buttons.
    void Initialize();
    void OnMusicClick();
    void OnSoundClick();
    // Opens the language dialog above this one.
    void OnLanguageClick();
    void OnOwnerMarksClick();
    void OnPrivacyPolicyClick();

protected:
    void Awake() override;

private:
    Parts _parts;
    engine::Subscription _musicClick;
    engine::Subscription _soundClick;
    engine::Subscription _languageClick;
    engine::Subscription _ownerMarksClick;
    engine::Subscription _privacyPolicyClick;
    engine::Subscription _languageDialogClicked;
};
