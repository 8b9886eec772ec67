/*
 * Holds two non-owning static pointers. Use replaces both together, and a getter whose pointer is
 * null throws std::logic_error instead of returning a reference.
 */
#include "engine/platform/Storage.h"

#include <stdexcept>

namespace engine {

void Storage::Use(SettingsStore* settings, ICredentialStore* credentials) {
    _settings = settings;
    _credentials = credentials;
}

SettingsStore& Storage::Settings() {
    if (!_settings) throw std::logic_error("no settings store has been chosen");
    return *_settings;
}

ICredentialStore& Storage::Credentials() {
    if (!_credentials) throw std::logic_error("no credential store has been chosen");
    return *_credentials;
}

}  // namespace engine
