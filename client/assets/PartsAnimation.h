#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetStore.h"

// A clip "<folder>/<assembly>_<animation>.anim.json" (or "<folder>/<assembly>.anim.json") with
// the parts it moves: each track's child path names the part "<folder>/<assembly>_<path>",
// one of the folder's "parts" entries. Parts are listed in the order the clip first names
// them, back to front.
struct PartsAnimation {
    struct Part {
        std::string path;
        engine::AssetStore::SpritePointer sprite;
    };

    // The clip file's resource name, without ".anim.json".
    std::string name;
    engine::AnimationClip clip;
    std::vector<Part> parts;
    // Empty when the clip and all its parts loaded.
    std::string error;

    bool Loaded() const { return error.empty(); }
};
