/*
 * Finds texts by key in the current language and fills in their parameters. Find matches the key
 * against LocaleTexts::Keys, whose entries hold a pointer to member, and applies that pointer to
 * the table Translation picks. Format walks a text once and hands what stands between braces to
 * Placeholder, which chooses the parameter and how to write it.
 */
#include "client/ui/Locale.h"

#include <charconv>

namespace {

// Parse tries only the locales listed here, so a new one must be added here as well as to
// ValueName and Translation.
constexpr Locale::Locales AllLocales[] = {Locale::Locales::English, Locale::Locales::Russian,
                                          Locale::Locales::Thai};

std::optional<std::size_t> Number(std::string_view text) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be digits: "", "1x" and a number too big for size_t all give none.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// At least that many digits, the sign in front: -5 with two digits is "-05".
std::string Decimal(std::int64_t value, std::size_t digits) {
    // Negating in unsigned arithmetic keeps the lowest int64 from overflowing.
    const auto magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

// What "{index}" or "{index:format}" stands for; none when it names no parameter.
std::optional<std::string> Placeholder(std::string_view inside,
                                       const Locale::Parameters& parameters) {
    const std::size_t colon = inside.find(':');
    const std::optional<std::size_t> index = Number(inside.substr(0, colon));
    // Indexes count from 0: with two parameters, "{2}" names none.
    if (!index || *index >= parameters.size()) return std::nullopt;
    const Locale::Parameter& parameter = parameters[*index];
    const auto* number = std::get_if<std::int64_t>(&parameter);
    // A format applies to numbers only; a text ignores it.
    if (!number || colon == std::string_view::npos) return Locale::TextOf(parameter);
    const std::string_view format = inside.substr(colon + 1);
    if (format.starts_with('D') || format.starts_with('d')) {
        // "D3" writes 7 as "007", and "D" alone adds no zeros. Any other format falls through to
        // the plain number.
        const std::optional<std::size_t> digits = format.size() == 1 ? 0 : Number(format.substr(1));
        if (digits) return Decimal(*number, *digits);
    }
    return std::to_string(*number);
}

}  // namespace

std::string_view Locale::ValueName(Locales locale) {
    switch (locale) {
        case Locales::English:
            return "English";
        case Locales::Russian:
            return "Russian";
        case Locales::Thai:
            return "Thai";
    }
    return {};
}

std::optional<Locale::Locales> Locale::Parse(std::string_view name) {
    for (Locales locale : AllLocales) {
        if (ValueName(locale) == name) return locale;
    }
    return std::nullopt;
}

const LocaleTexts& Locale::Translation(Locales locale) {
    switch (locale) {
        case Locales::Russian:
            return LocaleTexts::Russian();
        case Locales::Thai:
            return LocaleTexts::Thai();
        case Locales::English:
            break;
    }
    return LocaleTexts::English();
}

const std::string* Locale::Find(std::string_view key) {
    static constexpr auto keys = LocaleTexts::Keys();
    for (const LocaleTexts::Key& entry : keys) {
        // The pointer leads into one language's table, so if kept across a switch it still gives
        // the old language.
        if (entry.name == key) return &(Translation(Current()).*entry.text);
    }
    return nullptr;
}

std::string Locale::Format(std::string_view text, const Parameters& parameters) {
    std::string formatted;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Doubled braces are tested first, so "{{0}}" comes out as "{0}" and is not filled in.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            formatted += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                // Inserted text is not scanned again. When there is no value, the brace is copied
                // like any character and the placeholder stays visible.
                if (auto value = Placeholder(text.substr(i + 1, close - i - 1), parameters)) {
                    formatted += *value;
                    i = close + 1;
                    continue;
                }
            }
        }
        formatted += c;
        ++i;
    }
    return formatted;
}

std::string Locale::TextOf(const Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter)) return std::to_string(*number);
    return std::get<std::string>(parameter);
}
