#pragma once

#include <cstdint>
#include <string>

// One queued request body with its id and request name, kept until the server confirms it.
struct DataPacket {
    std::string Data;
    uint64_t Id = 0;
    std::string Request;
};
