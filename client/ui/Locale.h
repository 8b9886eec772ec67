#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/context/ClientContext.h"
#include "client/ui/LocaleTexts.h"

// Every text the player reads, in English, Russian or Thai, whichever is current: one
// accessor per key (Locale::Loading()), and Find for a key known only at run time. Texts are
// composite formats: {0}, {1} and {1:D2} take parameters, <b> and </b> mark bold.
class Locale {
public:
    enum class Locales { English = 0, Russian = 1, Thai = 2 };
    // A number ({1:D2} pads it to two digits) or a text, for a placeholder.
    using Parameter = std::variant<std::int64_t, std::string>;
    using Parameters = std::vector<Parameter>;

    static Locales Current() { return ClientContext::Get<Chosen>().locale; }
    static void SetCurrent(Locales locale) { ClientContext::Get<Chosen>().locale = locale; }
    // The value's name, which is also how the choice is stored: "English", "Russian", "Thai".
    static std::string_view ValueName(Locales locale);
    // The locale with exactly that value name, if any.
    static std::optional<Locales> Parse(std::string_view name);

    static const LocaleTexts& Translation(Locales locale);
    // The current locale's text of the accessor named exactly `key`; none when there is none.
    static const std::string* Find(std::string_view key);
    // A missing parameter leaves its placeholder as written; a text ignores a number format.
    static std::string Format(std::string_view text, const Parameters& parameters);
    static std::string TextOf(const Parameter& parameter);

#define LOCALE_ACCESSOR(key)               \
    static const std::string& key() {      \
        return Translation(Current()).key; \
    }
    LOCALE_KEYS(LOCALE_ACCESSOR)
#undef LOCALE_ACCESSOR

private:
    struct Chosen {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        Locales locale = Locales::English;
    };
};
