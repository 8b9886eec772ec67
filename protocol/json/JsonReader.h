#pragma once

#include <simdjson.h>

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/json/JsonStatus.h"

// Reads JSON text into records through their field lists with simdjson's on-demand parser:
// keys match exactly, unknown keys are skipped, absent keys and nulls keep the default, and
// a value of the wrong type fails the whole read.
class JsonReader {
public:
    // On failure `record` is left exactly as it was.
    template <HasFields T>
    static JsonStatus Read(std::string_view text, T& record) {
        simdjson::ondemand::document document;
        simdjson::ondemand::object object;
        T result{};
        JsonStatus status = Open(text, document, object);
        if (status.Ok()) status = ReadObject(object, result);
        if (status.Ok()) status = Close(document);
        if (status.Ok()) record = std::move(result);
        return status;
    }

private:
    using Value = simdjson::ondemand::value;
    // An object whose every key is unknown.
    struct Unknown {
        static constexpr auto Fields() { return std::tuple{}; }
    };

    // A key without escapes, as every writer of ours writes them, is compared where it stands
    // in the text rather than copied out first; false for any other key.
    static bool PlainKey(const simdjson::ondemand::field& field, std::string_view& key) {
        const char* begin = field.key().raw();
        const char* end = begin;
        while (*end != '"' && *end != '\\')
            ++end;
        if (*end != '"') return false;
        key = std::string_view(begin, static_cast<std::size_t>(end - begin));
        return true;
    }

    static JsonStatus Open(std::string_view text, simdjson::ondemand::document& document,
                           simdjson::ondemand::object& object);
    static JsonStatus Close(simdjson::ondemand::document& document);
    static JsonStatus Failure(simdjson::error_code error, std::string_view expected);
    static JsonStatus IsNull(Value& value, bool& isNull);
    // Walks the value of a key that names no field, so that malformed text there fails too.
    static JsonStatus Skip(Value& value);

    static JsonStatus ReadValue(Value& value, bool& out);
    static JsonStatus ReadValue(Value& value, std::string& out);
    // The text stays valid until the next read on this thread.
    static JsonStatus ReadValue(Value& value, std::string_view& out);
    // These set `out` only when the value is a number in range.
    static JsonStatus ReadInteger(Value& value, std::int64_t min, std::int64_t max,
                                  std::int64_t& out);
    static JsonStatus ReadUnsigned(Value& value, std::uint64_t max, std::uint64_t& out);
    static JsonStatus ReadDouble(Value& value, double& out);

    // Reads the value into field I of the record when the key names that field.
    template <HasFields T, std::size_t I>
    static bool ReadIfNamed(std::string_view key, Value& value, T& record, JsonStatus& status) {
        static constexpr auto field = std::get<I>(T::Fields());
        if (field.Name != key) return false;
        status = ReadField(value, record.*field.Pointer);
        return true;
    }

    template <HasFields T>
    static JsonStatus ReadObject(simdjson::ondemand::object& object, T& record) {
        using Reader = bool (*)(std::string_view, Value&, T&, JsonStatus&);
        static constexpr std::size_t count = std::tuple_size_v<decltype(T::Fields())>;
        static constexpr auto readers = []<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<Reader, count>{&ReadIfNamed<T, I>...};
        }
        (std::make_index_sequence<count>{});
        // Writers emit the keys in field order, so the field after the last one read is
        // tried first; any other order still finds its field by the full search.
        std::size_t expected = 0;
        for (auto entry : object) {
            simdjson::ondemand::field field;
            std::string_view key;
            if (auto error = std::move(entry).get(field)) return Failure(error, {});
            if (!PlainKey(field, key)) {
                if (auto error = field.unescaped_key().get(key)) return Failure(error, {});
            }
            JsonStatus status;
            std::size_t matched = count;
            if (expected < count && readers[expected](key, field.value(), record, status)) {
                matched = expected;
            } else {
                for (std::size_t index = 0; index < count && matched == count; ++index) {
                    if (index != expected && readers[index](key, field.value(), record, status))
                        matched = index;
                }
            }
            if (matched < count) {
                expected = matched + 1;
            } else {
                status = Skip(field.value());
            }
            if (!status.Ok()) return std::move(status).Under(key);
        }
        return {};
    }

    // A null reads like an absent key: the value keeps its default.
    template <typename T>
    static JsonStatus ReadField(Value& value, T& out) {
        bool isNull = false;
        JsonStatus status = IsNull(value, isNull);
        if (status.Ok() && !isNull) status = ReadValue(value, out);
        return status;
    }

    template <typename E>
    static JsonStatus ReadValue(Value& value, std::vector<E>& out) {
        return ForEachElement(
            value, [&](Value& element) { return ReadField(element, out.emplace_back()); });
    }

    // Hands every element of an array, in order, to read.
    template <typename Read>
    static JsonStatus ForEachElement(Value& value, Read read) {
        simdjson::ondemand::array array;
        if (auto error = value.get_array().get(array)) return Failure(error, "an array");
        std::size_t index = 0;
        for (auto entry : array) {
            Value element;
            JsonStatus status;
            if (auto error = std::move(entry).get(element)) {
                status = Failure(error, {});
            } else {
                status = read(element);
            }
            if (!status.Ok()) return std::move(status).Under(index);
            ++index;
        }
        return {};
    }

    template <typename T>
    static JsonStatus ReadValue(Value& value, T& out) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            JsonStatus status = ReadValue(value, number);
            out = static_cast<T>(number);
            return status;
        } else if constexpr (std::floating_point<T>) {
            double number = 0;
            JsonStatus status = ReadDouble(value, number);
            // Out of range only if it rounds to infinity: the shortest text of the largest
            // float reads as a double just above it.
            if (status.Ok() && std::isinf(static_cast<T>(number))) {
                status = JsonStatus::Failure("number out of range");
            }
            out = static_cast<T>(number);
            return status;
        } else if constexpr (std::signed_integral<T>) {
            std::int64_t number = 0;
            JsonStatus status = ReadInteger(value, std::numeric_limits<T>::min(),
                                            std::numeric_limits<T>::max(), number);
            out = static_cast<T>(number);
            return status;
        } else if constexpr (std::unsigned_integral<T>) {
            std::uint64_t number = 0;
            JsonStatus status = ReadUnsigned(value, std::numeric_limits<T>::max(), number);
            out = static_cast<T>(number);
            return status;
        } else {
            static_assert(HasFields<T>, "a field of this type cannot be read from JSON");
            simdjson::ondemand::object object;
            if (auto error = value.get_object().get(object)) return Failure(error, "an object");
            return ReadObject(object, out);
        }
    }
};
