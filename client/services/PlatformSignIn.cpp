/*
 * Answers from the settings store alone: a non-empty display name counts as success, and the
 * callback runs before Authenticate returns.
 */
#include "client/services/PlatformSignIn.h"

#include "engine/platform/Storage.h"

void PlatformSignIn::Authenticate(const std::function<void(bool success)>& callback) {
    callback(!DisplayName().empty());
}

std::string PlatformSignIn::DisplayName() {
    return engine::Storage::Settings().GetString(DisplayNameKey, "");
}
