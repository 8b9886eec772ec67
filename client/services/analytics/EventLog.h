#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Stands in for the analytics services on the desktop: every event becomes one line of a text
// file, "{UTC time}\t{service}\t{event}\t{key}={value}...". Tabs, line breaks and backslashes
// inside the texts are escaped, so that a line is always exactly one event.
class EventLog {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view FileName = "events.log";

    // Into FileName of the user's data directory, wherever that is at the time of each event.
    explicit EventLog(std::string service);
    EventLog(std::string service, std::filesystem::path file);

    std::filesystem::path File() const;
    // A file that cannot be written is logged as a warning and the event is lost.
    void Write(std::string_view event, const Parameters& parameters = {}) const;

private:
    std::string _service;
    std::optional<std::filesystem::path> _file;
};
