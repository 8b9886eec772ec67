/*
 * Writes a battle to a file of JSON lines, a header first and then one line per state. The
 * constructor settles the path, and an empty path turns Record into a no-op. The first Record for
 * a file also clears out old recordings.
 */
#include "client/battle/logic/BattleRecorder.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "protocol/replay/Replay.h"

namespace fs = std::filesystem;

namespace {

// A game id names the file only when it is plainly an id: letters, digits and dashes.
bool SafeFileName(const std::string& id) {
    // Without dots or slashes allowed, the id cannot lead out of the replays folder.
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
    });
}

}  // namespace

fs::path& BattleRecorder::DataDirectory() {
    return ClientContext::Get<Settings>().dataDirectory;
}

BattleRecorder::BattleRecorder(std::string playerId, std::string gameId)
    : _playerId(std::move(playerId)), _gameId(std::move(gameId)) {
    const fs::path& data = DataDirectory();
    if (data.empty()) return;
    if (!SafeFileName(_gameId)) {
        engine::Log::Warning("BattleRecorder: the battle's id is no file name; not recorded.");
        return;
    }
    _file = data / Folder / (_gameId + ".jsonl");
}

void BattleRecorder::Record(const StateWithHistory& state) {
    if (_file.empty() || _failed) return;
    std::error_code error;
    // Judged by the file and not by this object, so a second recorder for the same battle appends
    // to it without another header.
    const bool fresh = !fs::exists(_file, error);
    if (fresh) {
        fs::create_directories(_file.parent_path(), error);
        Prune(_file.parent_path());
    }
    std::ofstream out(_file, std::ios::binary | std::ios::app);
    if (fresh) out << Replay::HeaderLine({ReplayHeader::CurrentFormat, _playerId, _gameId});
    out << Replay::StateLine(state);
    // Closing flushes the buffer, so the check below also sees a write that fails only then.
    out.close();
    if (!out) {
        _failed = true;
        engine::Log::Warning("BattleRecorder: cannot write " + _file.string());
    }
}

void BattleRecorder::Prune(const fs::path& folder) {
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> recorded;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".jsonl")
            recorded.emplace_back(entry.last_write_time(error), entry.path());
    }
    // The battle about to start is one of those kept.
    const auto keep = static_cast<std::size_t>(KeptBattles - 1);
    // Runs before the new file exists, so 49 old ones may stay. With 52 found, the loop removes
    // indexes 0 to 2, the oldest, as the pairs sort by write time first.
    if (recorded.size() <= keep) return;
    std::sort(recorded.begin(), recorded.end());
    for (std::size_t i = 0; i + keep < recorded.size(); ++i)
        fs::remove(recorded[i].second, error);
}
