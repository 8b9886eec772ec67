#pragma once

// The code behind Json<T>. Include this only in the few .cpp files that instantiate Json
// for a set of records: it brings in the whole JSON parser.

#include "protocol/json/Json.h"
#include "protocol/json/JsonReader.h"
#include "protocol/json/JsonWriter.h"

template <typename T>
JsonStatus Json<T>::Read(std::string_view text, T& record) {
    return JsonReader::Read(text, record);
}

template <typename T>
std::string Json<T>::Write(const T& record) {
    return JsonWriter::Write(record);
}
