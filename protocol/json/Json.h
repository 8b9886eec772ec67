#pragma once

#include <string>
#include <string_view>

#include "protocol/json/JsonStatus.h"

// Reads and writes one kind of record as JSON text. The code for a record comes from a
// `template class Json<Record>;` line in a .cpp file that includes JsonCodec.h, so this
// header stays light enough for every caller.
template <typename T>
class Json {
public:
    // On failure `record` is left exactly as it was.
    static JsonStatus Read(std::string_view text, T& record);
    static std::string Write(const T& record);
};
