#pragma once

#include <string_view>

#include "client/ui/Locale.h"

// Chooses the game's language: at first start from the stored choice, or else from the
// device's language, and later whenever the player picks one. Every change is stored and
// re-translates the labels on screen at once.
class LocaleChoice {
public:
    static constexpr std::string_view SettingsKey = "Settings:Locale";

    // Belarusian, Russian and Ukrainian ("be", "ru", "uk") read Russian, Thai ("th") reads
    // Thai, every other language English.
    static Locale::Locales ForSystemLanguage(std::string_view language);
    // For the device's own language.
    static void ChooseAtFirstStart();
    static void ChooseAtFirstStart(std::string_view systemLanguage);
    // Makes the locale current, stores it and re-translates every enabled Localized label.
    static void Switch(Locale::Locales locale);
};
