/*
 * Turns a record into JSON by walking its field list. Write creates a temporary writer, and the
 * Value overloads pick the output form from the static type, calling Value again for nested
 * records, vector elements and enumerations. They share one buffer, _text, so the order of the
 * calls is the order of the output.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "protocol/json/Field.h"

// Writes records as compact JSON text through their field lists: every field, in the
// listed order; enumerations as their integer values.
class JsonWriter {
public:
    template <HasFields T>
    static std::string Write(const T& record) {
        JsonWriter writer;
        writer.Value(record);
        // _text is a member, so without std::move this return would copy the whole string.
        return std::move(writer._text);
    }

private:
    void Value(bool value);
    void Value(const std::string& text);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Number(double value);
    void Number(float value);
    void String(std::string_view text);

    template <typename E>
    void Value(const std::vector<E>& values) {
        _text += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) _text += ',';
            Value(values[i]);
        }
        _text += ']';
    }

    template <typename T>
    void Value(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            // The cast picks the form by underlying type: Ability::Curse, an int32_t, goes on to
            // Integer as 15.
            Value(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::floating_point<T>) {
            Number(value);
        } else if constexpr (std::signed_integral<T>) {
            Integer(value);
        } else if constexpr (std::unsigned_integral<T>) {
            Unsigned(value);
        } else {
            static_assert(HasFields<T>, "a field of this type cannot be written as JSON");
            _text += '{';
            bool first = true;
            // The comma fold runs left to right, so each key comes directly before its value and
            // the fields keep their listed order.
            std::apply(
                [&](const auto&... field) {
                    ((Key(field.Name, first), Value(value.*field.Pointer)), ...);
                },
                T::Fields());
            _text += '}';
        }
    }

    void Key(std::string_view name, bool& first);

    std::string _text;
};
