#pragma once

#include <functional>
#include <string>
#include <string_view>

// The platform's game-services account on the desktop: signed in, under the display name the
// settings give, when they give one; not signed in otherwise. The answer comes at once.
class PlatformSignIn {
public:
    static constexpr std::string_view DisplayNameKey = "Platform:DisplayName";

    static void Authenticate(const std::function<void(bool success)>& callback);
    // Empty when not signed in.
    static std::string DisplayName();
};
