#pragma once

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace engine {

// What the game asks of the device itself. Inline, so that the engine's core library stays
// free of SDL: only code that already links SDL through the media library includes this.
class Device {
public:
    // The user's first preferred language as a lower-case ISO 639 code ("en", "uk", "th"),
    // from the system, else from the POSIX locale variables; empty when neither names one.
    static std::string SystemLanguage() {
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            const std::string language = locales->language ? LanguageOf(locales->language) : "";
            SDL_free(locales);
            if (!language.empty()) return language;
        }
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            if (value && *value) return LanguageOf(value);
        }
        return {};
    }

private:
    // "uk_UA.UTF-8" is "uk"; the portable "C" and "POSIX" locales name no language.
    static std::string LanguageOf(std::string_view locale) {
        std::string code(locale.substr(0, locale.find_first_of("_-.@")));
        for (char& c : code)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return code == "c" || code == "posix" ? std::string() : code;
    }
};

}  // namespace engine
