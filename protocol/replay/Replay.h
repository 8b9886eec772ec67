#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/model/StateWithHistory.h"
#include "protocol/replay/ReplayHeader.h"

// A recorded battle: a header line, then one battle state with the history that led to it per
// line, each as the wire JSON, oldest first (a ".jsonl" file). The game records what it shows
// and the server records whole bot battles in this form.
class Replay {
public:
    ReplayHeader Header;
    std::vector<StateWithHistory> States;
    // Why reading stopped early, with the line number; empty when every line was read.
    std::string Error;

    static std::string HeaderLine(const ReplayHeader& header);
    static std::string StateLine(const StateWithHistory& state);

    // Reads every line up to the first bad one: a file cut short keeps the states before the
    // cut. Without a readable header nothing is read.
    static Replay Parse(std::string_view text);
    // Parse of the file's contents; a file that cannot be read gives an Error.
    static Replay Load(const std::filesystem::path& path);
    // Writes the whole battle; false when the file cannot be written.
    bool Save(const std::filesystem::path& path) const;
};
