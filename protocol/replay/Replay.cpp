/*
 * Reads and writes a recorded battle as lines of JSON. HeaderLine and StateLine each build one
 * newline-terminated line and Save writes them in order, while Load reads the whole file and hands
 * it to Parse. Bad input is reported in Error of the returned object, so callers have to check it
 * even when States is filled.
 */
#include "protocol/replay/Replay.h"

#include <fstream>
#include <sstream>

#include "protocol/json/JsonCodec.h"

template class Json<StateWithHistory>;
template class Json<ReplayHeader>;

std::string Replay::HeaderLine(const ReplayHeader& header) {
    return Json<ReplayHeader>::Write(header) + '\n';
}

std::string Replay::StateLine(const StateWithHistory& state) {
    return Json<StateWithHistory>::Write(state) + '\n';
}

Replay Replay::Parse(std::string_view text) {
    Replay replay;
    std::size_t lineNumber = 0;
    bool headerRead = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Without the npos case, end + 1 would wrap to 0 and the
        // same text would be read forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        // Blank lines are skipped but still counted, so Error names the line an editor shows.
        if (line.empty()) continue;
        JsonStatus status;
        if (!headerRead) {
            status = Json<ReplayHeader>::Read(line, replay.Header);
            if (status.Ok() && replay.Header.Format != ReplayHeader::CurrentFormat)
                status = JsonStatus::Failure("Format: not a format this game reads");
            headerRead = status.Ok();
        } else {
            StateWithHistory state;
            status = Json<StateWithHistory>::Read(line, state);
            if (status.Ok()) replay.States.push_back(std::move(state));
        }
        if (!status.Ok()) {
            replay.Error = "line " + std::to_string(lineNumber) + ": " + status.Error();
            return replay;
        }
    }
    if (!headerRead) replay.Error = "line 1: no header";
    return replay;
}

Replay Replay::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Replay replay;
        replay.Error = "cannot read " + path.string();
        return replay;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

bool Replay::Save(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << HeaderLine(Header);
    for (const StateWithHistory& state : States)
        file << StateLine(state);
    // Closing flushes the buffer, so a late write error still reaches the state tested below.
    file.close();
    return static_cast<bool>(file);
}
