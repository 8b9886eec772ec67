/*
 * Decides which locale is current and keeps the setting and the labels in step with it. Both ways
 * in, first start and a player's pick, end in Switch.
 */
#include "client/ui/LocaleChoice.h"

#include <string>

#include "client/ui/Localized.h"
#include "engine/platform/Device.h"
#include "engine/platform/Storage.h"

Locale::Locales LocaleChoice::ForSystemLanguage(std::string_view language) {
    if (language == "be" || language == "ru" || language == "uk") return Locale::Locales::Russian;
    if (language == "th") return Locale::Locales::Thai;
    return Locale::Locales::English;
}

void LocaleChoice::ChooseAtFirstStart() {
    ChooseAtFirstStart(engine::Device::SystemLanguage());
}

void LocaleChoice::ChooseAtFirstStart(std::string_view systemLanguage) {
    const std::string stored = engine::Storage::Settings().GetString(
        SettingsKey, Locale::ValueName(ForSystemLanguage(systemLanguage)));
    // A stored name that Parse does not know falls back to English, not to the device's language.
    const Locale::Locales chosen = Locale::Parse(stored).value_or(Locale::Locales::English);
    if (chosen != Locale::Current()) Switch(chosen);
}

void LocaleChoice::Switch(Locale::Locales locale) {
    // Has to come before the event, since the labels read the current locale when they translate
    // themselves.
    Locale::SetCurrent(locale);
    engine::Storage::Settings().Set(SettingsKey, std::string(Locale::ValueName(locale)));
    Localized::FireLocaleChanged();
}
