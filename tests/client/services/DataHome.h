#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "client/services/analytics/EventLog.h"
#include "tests/support/TemporaryDirectory.h"

// Points the user's data directory at a fresh temporary folder while it lives, so the services
// write their event log and saved games there, and reads that event log back.
class DataHome {
public:
    DataHome() {
        if (const char* previous = ::getenv("XDG_DATA_HOME")) _previous = previous;
        ::setenv("XDG_DATA_HOME", _directory.Path().c_str(), 1);
        std::filesystem::create_directory(GameFolder());
    }
    ~DataHome() {
        if (_previous) {
            ::setenv("XDG_DATA_HOME", _previous->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

    // The game's folder inside the data directory.
    std::filesystem::path GameFolder() const { return _directory.Path() / "vestrik"; }
    std::filesystem::path EventLogFile() const { return GameFolder() / EventLog::FileName; }

    // The log's lines without their time: "{service}\t{event}\t{key}={value}...".
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream in(EventLogFile());
        for (std::string line; std::getline(in, line);)
            events.push_back(line.substr(line.find('\t') + 1));
        return events;
    }

private:
    TemporaryDirectory _directory;
    std::optional<std::string> _previous;
};
