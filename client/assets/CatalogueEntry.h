#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"

// One picture listed in an art folder's catalogue.json: its resource name, whether it is a
// single sprite, a frame sequence or an assembly of parts, its size in pixels at the
// reference screen height, and a line saying what it is.
struct CatalogueEntry {
    static constexpr const char* Sprite = "sprite";
    static constexpr const char* Frames = "frames";
    static constexpr const char* Parts = "parts";

    std::string name;
    std::string kind;
    std::vector<float> size;
    std::string what;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"name", &CatalogueEntry::name}, Field{"kind", &CatalogueEntry::kind},
            Field{"size", &CatalogueEntry::size}, Field{"what", &CatalogueEntry::what}};
    }
};
