/*
 * Stores the login and password as one text in a saved game and takes them apart again on reading.
 * Both directions open the Slot first, then commit or read through _client, which exists only
 * after Init. ReadCredentials calls back before it returns, on failure as on success, so a caller
 * waiting for the answer is not left hanging.
 */
#include "client/services/cloudsave/GooglePlayGamesCloudSave.h"

#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace {

// Returns one part more than there are separators, so empty data gives one empty part. The
// separator must not be empty, or start would never move forward.
std::vector<std::string> Split(const std::string& data, std::string_view separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // For "ann", the 3-byte Separator and "pw", the match is at 3 and start moves to 6, giving
    // "ann" and "pw".
    for (size_t at; (at = data.find(separator, start)) != std::string::npos;
         start = at + separator.size()) {
        parts.push_back(data.substr(start, at - start));
    }
    parts.push_back(data.substr(start));
    return parts;
}

}  // namespace

GooglePlayGamesCloudSave::GooglePlayGamesCloudSave(std::filesystem::path folder)
    : _folder(std::move(folder)) {}

void GooglePlayGamesCloudSave::Init() {
    _client.emplace(_folder);
}

void GooglePlayGamesCloudSave::WriteCredentials(const std::string& login,
                                                const std::string& password) {
    if (!_client) return;
    SavedGamesClient::SavedGame game;
    if (const std::error_code error = _client->OpenWithAutomaticConflictResolution(Slot, game)) {
        engine::Log::Warning("OpenWithAutomaticConflictResolution (for write): " + error.message());
        return;
    }
    const std::string data = login + std::string(Separator) + password;
    if (const std::error_code error = _client->CommitUpdate(game, data))
        engine::Log::Warning("CommitUpdate " + error.message());
}

void GooglePlayGamesCloudSave::ReadCredentials(ReadCredentialsCallback callback) {
    if (!_client) {
        callback(std::nullopt, std::nullopt);
        return;
    }
    SavedGamesClient::SavedGame game;
    if (const std::error_code error = _client->OpenWithAutomaticConflictResolution(Slot, game)) {
        engine::Log::Warning("OpenWithAutomaticConflictResolution (for read): " + error.message());
        callback(std::nullopt, std::nullopt);
        return;
    }
    std::string data;
    // A slot never written reads as empty data without an error; the part count below then turns
    // it away.
    if (const std::error_code error = _client->ReadBinaryData(game, data)) {
        engine::Log::Warning("ReadBinaryData " + error.message());
        callback(std::nullopt, std::nullopt);
        return;
    }
    std::vector<std::string> parts = Split(data, Separator);
    // A Separator inside the login or password makes at least three parts, which also read as no
    // credentials.
    if (parts.size() != 2) {
        engine::Log::Warning("Decode credentials: expected one separator, found " +
                             std::to_string(parts.size() - 1));
        callback(std::nullopt, std::nullopt);
        return;
    }
    callback(std::move(parts[0]), std::move(parts[1]));
}

std::string GooglePlayGamesCloudSave::DefaultName() const {
    return _client ? SavedGamesClient::PlayerName() : std::string();
}
