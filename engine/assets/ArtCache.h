#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/render/TextureAtlas.h"

namespace engine {

// Drawn art kept on disk, so that a later start reads the packed pages of a load instead of
// drawing its SVG again. An entry is found by a key made of everything that decides what the
// load draws: the sources' contents, the frames asked for, the scale and the rasterizer's
// version. An entry that is damaged (cut short, bits changed, of another key) reads as none,
// is removed and logged, and the load draws again. Safe on any thread; writes go to a
// temporary file first, so that a reader never sees half an entry. Entries that no load asks
// for any more (of art that changed or went) are swept away once no run has used them for a
// while; nothing else in the folder is touched.
class ArtCache : public std::enable_shared_from_this<ArtCache> {
public:
    // Goes up whenever drawing or packing changes what a load makes of the same sources.
    static constexpr uint32_t RasterizerVersion = 2;
    // How long an entry that no load of a run asked for stays, from when it was last written
    // or read.
    static constexpr std::chrono::hours UnusedFor{24 * 7};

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

    // An entry found is marked used by this run, and as read now for the sweeps of later runs.
    std::optional<Entry> Read(const Key& key) const;
    // Failures are logged and otherwise ignored: the art is drawn again next time. Nothing is
    // written once the folder is gone.
    void Write(const Key& key, const Entry& entry) const;
    // Makes the entry on a worker once no other work waits, and writes it: the load need not
    // wait for the packing and compression of its copy for the cache. `make` must read only
    // what no other thread changes meanwhile, such as the drawings the load packed. Only for a
    // cache held by a shared_ptr.
    void WriteLater(const Key& key, std::function<Entry()> make) const;
    // Returns once every WriteLater so far is written.
    void FinishWrites() const;
    // Removes the entries that were neither read nor written through this object and were
    // last written or read longer than `unused` ago, and temporary files left as long. Only
    // regular files named as entries are removed, never a link or anything below a folder.
    void Sweep(std::chrono::seconds unused) const;

private:
    void MarkUsed(const Key& key) const;

    std::filesystem::path _folder;
    mutable std::mutex _mutex;
    mutable std::condition_variable _written;
    mutable size_t _pendingWrites = 0;
    mutable std::unordered_set<std::string> _used;
};

}  // namespace engine
