/*
 * Maps saved games to files in one folder and reports failures as error codes. Opening makes sure
 * the folder exists and fills in the path; ReadBinaryData and CommitUpdate work on that path, so a
 * SavedGame must be opened first.
 */
#include "client/services/cloudsave/SavedGamesClient.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"

SavedGamesClient::SavedGamesClient(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::filesystem::path SavedGamesClient::DefaultFolder() {
    return engine::Paths::DataDirectory() / FolderName;
}

std::string SavedGamesClient::PlayerName() {
    const passwd* user = ::getpwuid(::getuid());
    if (!user) return {};
    // The full name is the first field of the comment.
    const std::string fullName = user->pw_gecos ? user->pw_gecos : "";
    // Without a comma, find gives npos and substr keeps the whole text; "Player One,Room 5" gives
    // "Player One".
    const std::string name = fullName.substr(0, fullName.find(','));
    return !name.empty() ? name : user->pw_name ? user->pw_name : "";
}

std::error_code SavedGamesClient::OpenWithAutomaticConflictResolution(std::string_view name,
                                                                      SavedGame& game) {
    // Mode 0700 keeps the folder to its owner. Only the last level is made, so the parent must
    // already exist.
    if (::mkdir(_folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    std::error_code error;
    // EEXIST also covers a plain file of that name, which sets no error here and so becomes
    // not_a_directory.
    if (!std::filesystem::is_directory(_folder, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    game.file = _folder / name;
    return {};
}

std::error_code SavedGamesClient::ReadBinaryData(const SavedGame& game, std::string& data) const {
    std::error_code error;
    std::optional<std::string> contents = engine::AtomicFile::Read(game.file, error);
    // Only a missing file is forgiven; other errors still reach the caller.
    if (error == std::errc::no_such_file_or_directory) error.clear();
    data = contents.value_or("");
    return error;
}

std::error_code SavedGamesClient::CommitUpdate(const SavedGame& game, std::string_view data) {
    return engine::AtomicFile::Write(game.file, data);
}
