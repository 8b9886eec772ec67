/*
 * Parses the text into a document tree, then walks a record's compile-time field list and copies
 * each key it finds into the member the field points to. The walk is recursive: a value that is
 * itself a record goes back through the same object reading, and a list does so for each element.
 * A mismatch anywhere below throws, and the public entry turns that into false.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/json/Field.h"

// Reads JSON text into the same records as our reader, through the same field lists, with
// nlohmann/json: the peer the JSON benchmark measures ours against. Absent keys and nulls keep
// the default; a value of the wrong type fails the read.
class NlohmannReader {
public:
    template <HasFields T>
    static bool Read(std::string_view text, T& record) {
        // With exceptions switched off, malformed text gives a discarded value, which is no
        // object, so the next check rejects it too.
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object()) return false;
        // Filled apart from the caller's record, which stays untouched if a later field fails.
        T result{};
        try {
            ReadObject(document, result);
        } catch (const std::exception&) {
            return false;
        }
        record = std::move(result);
        return true;
    }

private:
    template <HasFields T>
    static void ReadObject(const nlohmann::json& object, T& record) {
        if (!object.is_object()) throw std::invalid_argument("not an object");
        static constexpr auto fields = T::Fields();
        // The fold over the comma operator reads the fields one by one, in list order.
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (ReadField(object, std::get<I>(fields), record), ...);
        }
        (std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
    }

    template <typename Owner, typename Member>
    static void ReadField(const nlohmann::json& object, const Field<Owner, Member>& field,
                          Owner& record) {
        const auto found = object.find(field.Name);
        if (found != object.end() && !found->is_null()) ReadValue(*found, record.*field.Pointer);
    }

    // Overload resolution prefers this one for vectors, as the more specialized.
    template <typename E>
    static void ReadValue(const nlohmann::json& value, std::vector<E>& out) {
        if (!value.is_array()) throw std::invalid_argument("not an array");
        out.reserve(value.size());
        for (const nlohmann::json& element : value) {
            // Added before the null check, so a null keeps its place: [1, null, 3] read into ints
            // gives 1, 0, 3.
            E& item = out.emplace_back();
            if (!element.is_null()) ReadValue(element, item);
        }
    }

    template <typename T>
    static void ReadValue(const nlohmann::json& value, T& out) {
        if constexpr (std::is_enum_v<T>) {
            out = static_cast<T>(value.get<std::underlying_type_t<T>>());
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            value.get_to(out);
        } else {
            ReadObject(value, out);
        }
    }
};
