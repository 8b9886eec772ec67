#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"

// A parts animation's clip file "<name>.anim.json": the fields of engine::AnimationClip, with
// each track's property by its name ("PositionX", "PositionY", "ScaleX", "ScaleY",
// "RotationZ", "Active").
struct AnimationClipFile {
    struct Key {
        float time = 0;
        float value = 0;

        static constexpr auto Fields() {
            return std::tuple{Field{"time", &Key::time}, Field{"value", &Key::value}};
        }
    };

    struct Track {
        std::string path;
        std::string property;
        std::vector<Key> keys;

        static constexpr auto Fields() {
            return std::tuple{Field{"path", &Track::path}, Field{"property", &Track::property},
                              Field{"keys", &Track::keys}};
        }
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"name", &AnimationClipFile::name}, Field{"length", &AnimationClipFile::length},
            Field{"loop", &AnimationClipFile::loop}, Field{"tracks", &AnimationClipFile::tracks}};
    }
};
