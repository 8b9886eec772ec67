#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

// What a picture loaded by resource path is made of: its frames (one for a still picture) and
// the localisation key of the thing it shows, empty when it names nothing.
struct SimpleLootData {
    SimpleLootData() = default;
    SimpleLootData(std::vector<std::shared_ptr<const engine::Sprite>> icon, std::string nameKey)
        : Icon(std::move(icon)), NameKey(std::move(nameKey)) {}
    virtual ~SimpleLootData() = default;

    std::vector<std::shared_ptr<const engine::Sprite>> Icon;
    std::string NameKey;
};
