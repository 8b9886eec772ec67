/*
 * Keeps the layer names and a name-to-index map in one function-local static, which Set rebuilds
 * together so that the two agree.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace engine {

namespace {

// Being transparent, the hash lets IndexOf search with a string_view without building a
// std::string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Layers {
    std::vector<std::string> names{std::string(SortingLayers::Default)};
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> indices{
        {std::string(SortingLayers::Default), 0}};
};

Layers& Current() {
    static Layers layers;
    return layers;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), Default) == names.end())
        names.insert(names.begin(), std::string(Default));
    Layers& layers = Current();
    layers.indices.clear();
    // emplace keeps the first entry, so a name listed twice sorts at its earlier place.
    for (size_t i = 0; i < names.size(); ++i)
        layers.indices.emplace(names[i], static_cast<int>(i));
    layers.names = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() {
    return Current().names;
}

int SortingLayers::IndexOf(std::string_view name) {
    const Layers& layers = Current();
    auto found = layers.indices.find(name);
    // This second search succeeds because Set adds Default to a list that lacks it.
    if (found == layers.indices.end()) found = layers.indices.find(Default);
    return found->second;
}

}  // namespace engine
