/*
 * Holds the parts of the reader that need no template: opening and closing the document, and
 * reading the plain kinds of value. A read runs Open, then ReadObject, then Close, and stops at
 * the first failure. simdjson checks a value only when it is taken, so Skip has to walk the
 * unknown ones. The document points into Open's thread-local storage, so a thread can have just
 * one read under way.
 */
#include "protocol/json/JsonReader.h"

JsonStatus JsonReader::Open(std::string_view text, simdjson::ondemand::document& document,
                            simdjson::ondemand::object& object) {
    // One parser and one padded copy of the text per thread, reused from read to read.
    thread_local simdjson::ondemand::parser parser;
    thread_local std::string padded;
    padded.assign(text);
    // simdjson may read past the end of the text, so the buffer needs these extra bytes; the
    // parser is still told the real length.
    padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    if (auto error = parser.iterate(padded.data(), text.size(), padded.size()).get(document)) {
        return Failure(error, {});
    }
    if (auto error = document.get_object().get(object)) return Failure(error, "an object");
    return {};
}

JsonStatus JsonReader::Close(simdjson::ondemand::document& document) {
    // Past the end of the text there is no location left.
    const char* location = nullptr;
    // Parsing stops at the closing brace, so the text "{} x" passes every step before this one.
    if (document.current_location().get(location) == simdjson::SUCCESS) {
        return JsonStatus::Failure("unexpected text after the object");
    }
    return {};
}

JsonStatus JsonReader::Failure(simdjson::error_code error, std::string_view expected) {
    // Only a wrong type gets the "expected" wording; malformed text keeps simdjson's own message.
    if (error == simdjson::INCORRECT_TYPE && !expected.empty()) {
        return JsonStatus::Failure("expected " + std::string(expected));
    }
    return JsonStatus::Failure(simdjson::error_message(error));
}

JsonStatus JsonReader::IsNull(Value& value, bool& isNull) {
    if (auto error = value.is_null().get(isNull)) return Failure(error, {});
    return {};
}

JsonStatus JsonReader::Skip(Value& value) {
    using simdjson::ondemand::json_type;
    json_type type{};
    if (auto error = value.type().get(type)) return Failure(error, {});
    switch (type) {
        case json_type::object: {
            simdjson::ondemand::object object;
            if (auto error = value.get_object().get(object)) return Failure(error, {});
            // With no field to match, ReadObject hands each value back to Skip, and nested objects
            // are walked by recursion.
            Unknown unknown;
            return ReadObject(object, unknown);
        }
        case json_type::array:
            return ForEachElement(value, Skip);
        case json_type::string: {
            std::string_view text;
            return ReadValue(value, text);
        }
        case json_type::number: {
            // A double takes whole and fractional numbers alike, where ReadInteger would refuse
            // 1.5.
            double number = 0;
            return ReadDouble(value, number);
        }
        case json_type::boolean: {
            bool flag = false;
            return ReadValue(value, flag);
        }
        case json_type::null: {
            bool isNull = false;
            JsonStatus status = IsNull(value, isNull);
            // The type is told from the first character, so a misspelt null can get this far.
            if (status.Ok() && !isNull) return JsonStatus::Failure("expected null");
            return status;
        }
    }
    return JsonStatus::Failure("unexpected kind of value");
}

JsonStatus JsonReader::ReadValue(Value& value, bool& out) {
    if (auto error = value.get_bool().get(out)) return Failure(error, "true or false");
    return {};
}

JsonStatus JsonReader::ReadValue(Value& value, std::string& out) {
    std::string_view text;
    JsonStatus status = ReadValue(value, text);
    // The view lies in the parser's storage, so the text is copied before the next read reuses it.
    if (status.Ok()) out.assign(text);
    return status;
}

JsonStatus JsonReader::ReadValue(Value& value, std::string_view& out) {
    if (auto error = value.get_string().get(out)) return Failure(error, "a string");
    return {};
}

JsonStatus JsonReader::ReadInteger(Value& value, std::int64_t min, std::int64_t max,
                                   std::int64_t& out) {
    std::int64_t number = 0;
    if (auto error = value.get_int64().get(number)) return Failure(error, "an integer");
    // For a std::int32_t member, 3000000000 fits the 64-bit number but exceeds 2147483647, so the
    // read fails instead of wrapping.
    if (number < min || number > max) return JsonStatus::Failure("integer out of range");
    out = number;
    return {};
}

JsonStatus JsonReader::ReadUnsigned(Value& value, std::uint64_t max, std::uint64_t& out) {
    std::uint64_t number = 0;
    if (auto error = value.get_uint64().get(number)) return Failure(error, "an unsigned integer");
    if (number > max) return JsonStatus::Failure("integer out of range");
    out = number;
    return {};
}

JsonStatus JsonReader::ReadDouble(Value& value, double& out) {
    double number = 0;
    if (auto error = value.get_double().get(number)) return Failure(error, "a number");
    out = number;
    return {};
}
