#pragma once

#include <filesystem>
#include <string>

#include "client/context/ClientContext.h"

struct StateWithHistory;

// Records the battle being shown as it arrives, one state with its history per line, in
// "replays/<game id>.jsonl" under the data directory; the last KeptBattles battles stay.
class BattleRecorder {
public:
    static constexpr int KeptBattles = 50;
    static constexpr const char* Folder = "replays";

    // Where recorded battles go; empty (the default) records nothing.
    static std::filesystem::path& DataDirectory();

    BattleRecorder(std::string playerId, std::string gameId);

    // Appends the state; the first one of a battle starts its file. A state that cannot be
    // written is logged once and the battle goes on.
    void Record(const StateWithHistory& state);
    const std::filesystem::path& File() const { return _file; }

private:
    struct Settings {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        std::filesystem::path dataDirectory;
    };

    // Removes the oldest files beyond the ones kept.
    static void Prune(const std::filesystem::path& folder);

    std::string _playerId;
    std::string _gameId;
    std::filesystem::path _file;
    bool _failed = false;
};
