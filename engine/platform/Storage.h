#pragma once

#include "engine/platform/ICredentialStore.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

// Where the game keeps what must survive a restart: the plain settings and the protected
// credential storage. The program (or a test) chooses both before anything reads them and
// keeps them alive while it runs; asking before that is a programming error.
class Storage {
public:
    static void Use(SettingsStore* settings, ICredentialStore* credentials);
    static SettingsStore& Settings();
    static ICredentialStore& Credentials();

private:
    static inline SettingsStore* _settings = nullptr;
    static inline ICredentialStore* _credentials = nullptr;
};

}  // namespace engine
