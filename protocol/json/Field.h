#pragma once

#include <string_view>

// One entry of a record's field list: the field's JSON key and the member that holds it.
// A record lists its fields once, in wire order, in `static constexpr auto Fields()`
// returning a std::tuple of these; that list drives both reading and writing.
template <typename Owner, typename Member>
struct Field {
    constexpr Field(std::string_view name, Member Owner::*pointer) : Name(name), Pointer(pointer) {}

    std::string_view Name;
    Member Owner::*Pointer;
};

// A record with a field list.
template <typename T>
concept HasFields = requires {
    T::Fields();
};
