#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextureAtlas.h"

namespace engine {

// Drawn art kept on disk, so that a later start reads the packed pages of a load instead of
// drawing its SVG again. An entry is found by a key made of everything that decides what the
// load draws: the sources' contents, the frames asked for, the scale and the rasterizer's
// version. An entry that is damaged (cut short, bits changed, of another key) reads as none,
// is removed and logged, and the load draws again. Safe on any thread; writes go to a
// temporary file first, so that a reader never sees half an entry.
class ArtCache {
public:
    // Goes up whenever drawing or packing changes what a load makes of the same sources.
    static constexpr uint32_t RasterizerVersion = 2;

    // 128 bits of hash over the pieces added, in order.
    class Key {
    public:
        Key& Add(std::string_view bytes);
        Key& Add(double number);
        Key& Add(int64_t number);
        std::string Hex() const;
        bool operator==(const Key&) const = default;

        uint64_t a = 0x9E3779B97F4A7C15u;
        uint64_t b = 0xC2B2AE3D27D4EB4Fu;
    };

    // The pages and sprites of one load, and numbers of its own (which sprite each frame is).
    struct Entry {
        TextureAtlas::Apart apart;
        std::vector<uint32_t> numbers;
    };

    // Makes the folder when it is missing.
    explicit ArtCache(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path File(const Key& key) const;

    std::optional<Entry> Read(const Key& key) const;
    // Failures are logged and otherwise ignored: the art is drawn again next time. Nothing is
    // written once the folder is gone.
    void Write(const Key& key, const Entry& entry) const;

private:
    std::filesystem::path _folder;
};

}  // namespace engine
