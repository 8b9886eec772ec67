#pragma once

#include <SDL2/SDL.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

// Opens a web page in the system browser. Inline, like Device, so that the engine's core
// library stays free of SDL. Only http and https addresses are opened: the addresses come from
// the settings file, and anything else (a local file, a program) is refused and logged.
using UrlOpener = std::function<bool(const std::string& url)>;

namespace open_url_detail {

inline UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

inline bool IsWebAddress(std::string_view url) {
    std::string scheme(url.substr(0, url.find("://") + 1));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "https:" || scheme == "http:") && url.size() > scheme.size() + 2;
}

}  // namespace open_url_detail

// Puts an opener in place of the system browser (tests, so that no browser opens) and returns
// the one before; an empty opener puts the system browser back.
inline UrlOpener SetUrlOpener(UrlOpener opener) {
    return std::exchange(open_url_detail::Opener(), std::move(opener));
}

// False when the address is not a web address or the browser could not be asked.
inline bool OpenUrl(const std::string& url) {
    if (!open_url_detail::IsWebAddress(url)) {
        Log::Error("Not a web address, not opened: " + url);
        return false;
    }
    if (const UrlOpener& opener = open_url_detail::Opener()) return opener(url);
#if SDL_VERSION_ATLEAST(2, 0, 14)
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Cannot open " + url + ": " + SDL_GetError());
#else
    Log::Error("Cannot open " + url + ": this SDL has no browser support");
#endif
    return false;
}

}  // namespace engine
