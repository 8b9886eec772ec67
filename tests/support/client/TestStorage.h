#pragma once

#include "client/data/DataBase.h"
#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Storage.h"
#include "tests/support/TemporaryDirectory.h"

// Settings and credentials in a fresh temporary directory for one test, and databases
// that start empty; everything is forgotten again when the test ends.
class TestStorage {
public:
    TestStorage() { Use(); }
    ~TestStorage() {
        engine::Storage::Use(nullptr, nullptr);
        DataBase::Reset();
    }
    TestStorage(const TestStorage&) = delete;
    TestStorage& operator=(const TestStorage&) = delete;

    // A new process on the same files: the stores read them again, the databases start empty.
    void Restart() {
        settings.emplace(directory.Path());
        credentials.emplace(directory.Path());
        Use();
    }

    TemporaryDirectory directory;
    std::optional<engine::SettingsStore> settings{directory.Path()};
    std::optional<engine::FileCredentialStore> credentials{directory.Path()};

private:
    void Use() {
        engine::Storage::Use(&*settings, &*credentials);
        DataBase::Reset();
    }
};
