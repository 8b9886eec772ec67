#pragma once

#include <optional>

#include "client/context/ClientContext.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Storage.h"
#include "tests/support/TemporaryDirectory.h"

// Settings and credentials in a fresh temporary directory for one test, and a client context
// of its own (databases that start empty); everything is forgotten again when the test ends.
class TestStorage {
public:
    TestStorage() { Use(); }
    ~TestStorage() { engine::Storage::Use(nullptr, nullptr); }
    TestStorage(const TestStorage&) = delete;
    TestStorage& operator=(const TestStorage&) = delete;

    // A new process on the same files: the stores read them again, the databases start empty.
    void Restart() {
        settings.emplace(directory.Path());
        credentials.emplace(directory.Path());
        context.reset();
        context.emplace();
        Use();
    }

    TemporaryDirectory directory;
    std::optional<engine::SettingsStore> settings{directory.Path()};
    std::optional<engine::FileCredentialStore> credentials{directory.Path()};
    std::optional<ClientContext> context{std::in_place};

private:
    void Use() { engine::Storage::Use(&*settings, &*credentials); }
};
