#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "client/services/cloudsave/ICloudSave.h"
#include "client/services/cloudsave/SavedGamesClient.h"

// Keeps the login id and password in the platform's saved games, as the saved game Slot: the
// login id, the Separator and the password, in UTF-8. Failures are logged as warnings, never
// with the credentials, and read as no credentials.
class GooglePlayGamesCloudSave final : public ICloudSave {
public:
    static constexpr std::string_view Slot = "credentials";
    // U+2028, the line separator.
    static constexpr std::string_view Separator = "\xE2\x80\xA8";

    explicit GooglePlayGamesCloudSave(
        std::filesystem::path folder = SavedGamesClient::DefaultFolder());

    // Starts the saved-games client; until then writes do nothing and reads find nothing.
    void Init() override;
    void WriteCredentials(const std::string& login, const std::string& password) override;
    void ReadCredentials(ReadCredentialsCallback callback) override;
    std::string DefaultName() const override;

private:
    std::filesystem::path _folder;
    std::optional<SavedGamesClient> _client;
};
