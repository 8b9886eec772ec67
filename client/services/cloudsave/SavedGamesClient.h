#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Stands in for the platform's saved games on the desktop: one file per saved game in a folder
// of the user's, each replaced whole and atomically and readable by the user only. Every saved
// game has a single version, so there is never a conflict to resolve. The player is the
// desktop's user.
class SavedGamesClient {
public:
    // What an open saved game refers to.
    struct SavedGame {
        std::filesystem::path file;
    };

    static constexpr std::string_view FolderName = "saved-games";

    explicit SavedGamesClient(std::filesystem::path folder);
    // FolderName in the user's data directory.
    static std::filesystem::path DefaultFolder();

    // The desktop user's full name, else the login name; empty when there is neither.
    static std::string PlayerName();

    // A saved game that was never written opens as an empty one.
    std::error_code OpenWithAutomaticConflictResolution(std::string_view name, SavedGame& game);
    std::error_code ReadBinaryData(const SavedGame& game, std::string& data) const;
    std::error_code CommitUpdate(const SavedGame& game, std::string_view data);

private:
    std::filesystem::path _folder;
};
