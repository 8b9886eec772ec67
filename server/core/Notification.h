#pragma once

#include <cstdint>
#include <string>

namespace server {

// One queued notification: its id, its name (the record's type name) and its JSON text.
struct Notification {
    std::uint64_t Id = 0;
    std::string Name;
    std::string Body;
};

}  // namespace server
