/*
 * Stores the pages and sprites of a load as one file per key and restores them from it. Write
 * packs the pages first, then lays out header, sprites, numbers, a checksum and the packed pages
 * in one buffer; Read walks the same order, so the two must change together. WriteLater runs Write
 * on a background worker, and FinishWrites waits until the count of such writes is back at zero.
 * Reads that succeed and writes note their key in a set that Sweep consults before deleting, and
 * one mutex guards both that set and the count.
 */
#include "engine/assets/ArtCache.h"

#include <SDL2/SDL.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/assets/AssetWorkers.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Eight characters without a terminator, so it is written and compared by its size, not as a C
// string.
constexpr char Magic[8] = {'V', 'e', 's', 't', 'A', 'r', 't', '1'};
// Larger than any page or count a load makes: anything beyond is damage.
constexpr int32_t MaxSide = 1 << 14;
constexpr uint32_t MaxCount = 1 << 16;

// One hashing round. Multiplying carries bits only upwards, so the shift by 47 brings the top 17
// bits down before the second multiplication. The running hash is multiplied last, which makes the
// order of the words matter.
uint64_t Mix(uint64_t hash, uint64_t word, uint64_t multiplier) {
    word *= multiplier;
    word ^= word >> 47;
    word *= multiplier;
    hash ^= word;
    return hash * multiplier;
}

// Appends plain values in the machine's own order: the cache never leaves the machine.
class Writer {
public:
    template <typename T>
    void Put(T value) {
        const auto* bytes = reinterpret_cast<const char*>(&value);
        _bytes.append(bytes, sizeof value);
    }
    // A four-byte length goes before the characters: "ab" takes six bytes.
    void Put(std::string_view text) {
        Put(static_cast<uint32_t>(text.size()));
        _bytes.append(text);
    }
    // Needed because the template would otherwise be the better match for a std::string and would
    // store the raw bytes of the object, pointer included.
    void Put(const std::string& text) { Put(std::string_view(text)); }
    std::string& Bytes() { return _bytes; }

private:
    std::string _bytes;
};

// Reads what Writer wrote; once anything is missing every later read fails too.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    template <typename T>
    bool Get(T& value) {
        // `_at` never passes the end, so the subtraction cannot wrap. A failed read leaves `value`
        // as it was.
        if (!_ok || _bytes.size() - _at < sizeof value) return _ok = false;
        std::memcpy(&value, _bytes.data() + _at, sizeof value);
        _at += sizeof value;
        return true;
    }
    bool Get(std::string& text) {
        uint32_t size = 0;
        // The length is checked against what is left before the string is assigned, so a damaged
        // length cannot ask for a huge allocation.
        if (!Get(size) || _bytes.size() - _at < size) return _ok = false;
        text.assign(_bytes.data() + _at, size);
        _at += size;
        return true;
    }
    // The view points into the buffer the reader was given and is valid only as long as that
    // buffer.
    std::string_view Take(size_t size) {
        if (!_ok || _bytes.size() - _at < size) {
            _ok = false;
            return {};
        }
        const std::string_view taken = _bytes.substr(_at, size);
        _at += size;
        return taken;
    }
    bool Ok() const { return _ok; }
    size_t At() const { return _at; }

private:
    std::string_view _bytes;
    size_t _at = 0;
    bool _ok = true;
};

// What an entry keeps of a sprite besides its page, in order, for writing and reading alike.
template <typename Visit, typename S>
void SpriteFields(Visit visit, S& sprite) {
    // The order of these visits is the order on disk; adding, dropping or moving one makes
    // existing entries unreadable or misread unless RasterizerVersion goes up.
    visit(sprite.position);
    visit(sprite.size);
    visit(sprite.trimTopLeft);
    visit(sprite.trimBottomRight);
    visit(sprite.pivot);
    visit(sprite.pixelsPerUnit);
    visit(sprite.name);
}

// Folds the two halves of the key hash into 64 bits. Read and Write use it for everything before
// the packed pages.
uint64_t Checksum(std::string_view bytes) {
    ArtCache::Key key;
    key.Add(bytes);
    return key.a ^ key.b;
}

// How many rows of the page its sprites use, from the top.
int UsedRows(const TextureAtlas::Apart& apart, const Texture* page) {
    int rows = 0;
    for (const auto& sprite : apart.sprites) {
        if (sprite->texture.get() == page)
            rows = std::max(rows, sprite->position.y + sprite->TrimmedSize().y);
    }
    // Capped at the page height, so that compressing this many rows stays within the page's
    // pixels. A sprite at y 100 with 50 trimmed rows makes 150 rows used.
    return std::min(rows, page->Height());
}

constexpr size_t KeyDigits = 32;
constexpr std::string_view Extension = ".art";

// Empty text does not count as digits, and hex letters are accepted in lower case only, as
// Key::Hex writes them.
bool IsDigits(std::string_view text, bool hex) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [hex](char c) {
        return (c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f');
    });
}

// An entry's file is named by its key; a temporary one adds ".<process>.<count>.tmp" to that.
// The key of a file named so, or nothing.
std::optional<std::string_view> KeyOfFile(std::string_view name, bool& temporary) {
    // substr stops at the end of a short name, so the length is compared as well as the digits.
    const std::string_view key = name.substr(0, KeyDigits);
    if (!IsDigits(key, true) || key.size() != KeyDigits) return std::nullopt;
    name.remove_prefix(KeyDigits);
    if (!name.starts_with(Extension)) return std::nullopt;
    name.remove_prefix(Extension.size());
    temporary = !name.empty();
    if (!temporary) return key;
    if (!name.starts_with('.') || !name.ends_with(".tmp")) return std::nullopt;
    // Cuts the leading dot and the ".tmp": ".812.3.tmp" has 10 characters, and 5 from the second
    // on give "812.3". For a bare ".tmp" the count wraps round, substr takes the rest, and "tmp"
    // is refused for having no dot.
    name = name.substr(1, name.size() - 5);
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos || !IsDigits(name.substr(0, dot), false) ||
        !IsDigits(name.substr(dot + 1), false))
        return std::nullopt;
    return key;
}

// A file that is missing, unreadable or shorter than its reported size gives nothing, which Read
// treats as a plain miss without a warning.
std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace

// Runs two hashes over the same eight-byte words; the second uses another multiplier and rotates
// each word by 29 bits, so that the halves differ.
ArtCache::Key& ArtCache::Key::Add(std::string_view bytes) {
    constexpr uint64_t M1 = 0xC6A4A7935BD1E995u, M2 = 0x9FB21C651E98DF25u;
    size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        a = Mix(a, word, M1);
        b = Mix(b, std::rotl(word, 29), M2);
    }
    // The last 0 to 7 bytes are padded with zeros, and the length is mixed in to tell "a" from "a"
    // followed by a zero byte. This round also runs when no bytes are left, so the pieces "ab",
    // "c" hash differently from "a", "bc".
    uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    a = Mix(a, tail ^ bytes.size(), M1);
    b = Mix(b, std::rotl(tail, 29) ^ bytes.size(), M2);
    return *this;
}

// Hashes the bit pattern, not the numeric value: 0.0 and -0.0 give different keys, as do 1.0 and
// the integer 1.
ArtCache::Key& ArtCache::Key::Add(double number) {
    return Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
}

ArtCache::Key& ArtCache::Key::Add(int64_t number) {
    return Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
}

std::string ArtCache::Key::Hex() const {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    // Each half gives 16 digits, highest first, together the KeyDigits that KeyOfFile expects.
    for (uint64_t part : {a, b}) {
        for (int shift = 60; shift >= 0; shift -= 4)
            hex += Digits[part >> shift & 0xF];
    }
    return hex;
}

ArtCache::ArtCache(fs::path folder) : _folder(std::move(folder)) {
    // A failure is dropped here: without the folder, Read finds no file and Write returns before
    // creating one.
    std::error_code error;
    fs::create_directories(_folder, error);
}

fs::path ArtCache::File(const Key& key) const {
    return _folder / (key.Hex() + std::string(Extension));
}

void ArtCache::MarkUsed(const Key& key) const {
    // Takes the mutex itself, and std::mutex is not recursive, so a caller must not hold it.
    std::lock_guard lock(_mutex);
    _used.insert(key.Hex());
}

std::optional<ArtCache::Entry> ArtCache::Read(const Key& key) const {
    const fs::path path = File(key);
    std::optional<std::string> bytes = ReadWhole(path);
    if (!bytes) return std::nullopt;

    // Everything that is read is checked before it is used: a damaged entry is drawn again.
    const auto damaged = [&](const char* what) -> std::optional<Entry> {
        Log::Warning("Drawing again the damaged cached art " + path.string() + ": " + what);
        std::error_code ignored;
        fs::remove(path, ignored);
        return std::nullopt;
    };
    Reader reader(*bytes);
    const std::string_view magic = reader.Take(sizeof Magic);
    uint32_t version = 0;
    Key stored;
    // These reads need just one check afterwards, because a failed read makes the later ones fail
    // too.
    reader.Get(version);
    reader.Get(stored.a);
    reader.Get(stored.b);
    if (!reader.Ok() || magic != std::string_view(Magic, sizeof Magic)) return damaged("no entry");
    // The key is stored inside the file as well, so an entry copied or renamed to another key's
    // name is refused.
    if (version != RasterizerVersion || !(stored == key)) return damaged("of another key");

    struct PageHeader {
        int32_t width = 0, height = 0, rows = 0;
        uint64_t packed = 0;
        std::string name;
    };
    uint32_t pageCount = 0, spriteCount = 0, numberCount = 0;
    std::vector<PageHeader> pages;
    if (!reader.Get(pageCount) || pageCount > MaxCount) return damaged("page count");
    for (uint32_t i = 0; i < pageCount; ++i) {
        PageHeader& page = pages.emplace_back();
        reader.Get(page.width);
        reader.Get(page.height);
        reader.Get(page.rows);
        reader.Get(page.packed);
        reader.Get(page.name);
        // The header checksum is compared only further down, so the sizes are bounded here before
        // textures are made from them.
        if (!reader.Ok() || page.width <= 0 || page.height <= 0 || page.width > MaxSide ||
            page.height > MaxSide || page.rows < 0 || page.rows > page.height ||
            page.packed > bytes->size()) {
            return damaged("page size");
        }
    }
    Entry entry;
    for (const PageHeader& page : pages)
        entry.apart.pages.push_back(std::make_shared<Texture>(page.width, page.height, page.name));
    if (!reader.Get(spriteCount) || spriteCount > MaxCount) return damaged("sprite count");
    for (uint32_t i = 0; i < spriteCount; ++i) {
        auto sprite = std::make_shared<Sprite>();
        // -1 stands for a sprite without a page; it gets no texture and skips the bounds check.
        int32_t page = -1;
        reader.Get(page);
        SpriteFields([&](auto& field) { reader.Get(field); }, *sprite);
        if (!reader.Ok() || page < -1 || page >= static_cast<int32_t>(pageCount))
            return damaged("sprite");
        if (page >= 0) {
            const PageHeader& on = pages[static_cast<size_t>(page)];
            const Vector2Int shown = sprite->TrimmedSize();
            // The sprite must end within the stored rows, not merely within the page height. With
            // 150 rows stored on a page 512 high, a sprite at y 120 with 40 rows would end at 160
            // and is refused.
            if (sprite->position.x < 0 || sprite->position.y < 0 || shown.x <= 0 || shown.y <= 0 ||
                sprite->position.x + shown.x > on.width || sprite->position.y + shown.y > on.rows)
                return damaged("sprite outside its page");
            sprite->texture = entry.apart.pages[static_cast<size_t>(page)];
        }
        entry.apart.sprites.push_back(std::move(sprite));
    }
    if (!reader.Get(numberCount) || numberCount > MaxCount) return damaged("number count");
    // At most 65536 numbers of four bytes, 256 KiB, are set aside before it is known that they are
    // present; the check after the checksum catches missing ones.
    entry.numbers.resize(numberCount);
    for (uint32_t& number : entry.numbers)
        reader.Get(number);
    // Taken before the checksum is read, since the checksum covers only what was written ahead of
    // it.
    const size_t headerEnd = reader.At();
    uint64_t checksum = 0;
    reader.Get(checksum);
    if (!reader.Ok() || checksum != Checksum(std::string_view(*bytes).substr(0, headerEnd)))
        return damaged("header checksum");
    // Each page's used rows, compressed with a checksum of their own.
    for (size_t i = 0; i < pages.size(); ++i) {
        // The packed pages lie end to end with nothing between them; the lengths in the page
        // headers alone tell where each begins.
        const std::string_view packed = reader.Take(pages[i].packed);
        SDL_Surface* pixels = entry.apart.pages[i]->Pixels();
        const size_t size = static_cast<size_t>(pages[i].rows) * static_cast<size_t>(pixels->pitch);
        // An error code from zstd is never equal to the expected size, so one comparison covers
        // both a failed and a short unpacking.
        if (!reader.Ok() ||
            ZSTD_decompress(pixels->pixels, size, packed.data(), packed.size()) != size)
            return damaged("pixels");
    }
    if (reader.At() != bytes->size()) return damaged("trailing bytes");
    // Reached only by an entry that passed the checks, so a miss or a damaged file is not marked
    // by Read.
    MarkUsed(key);
    // Marked as read now for the sweeps of later runs; once a day is enough for them.
    std::error_code failed;
    const auto now = fs::file_time_type::clock::now();
    // A file stamped 3 hours ago is left alone, one stamped 25 hours ago gets the present time. If
    // the time cannot be read or set, the entry is returned all the same.
    if (const auto written = fs::last_write_time(path, failed);
        !failed && now - written > std::chrono::hours(24))
        fs::last_write_time(path, now, failed);
    return entry;
}

void ArtCache::Write(const Key& key, const Entry& entry) const {
    // Comes before the steps that can fail, so a file already there under this key outlasts this
    // run's sweeps even if writing is given up.
    MarkUsed(key);
    const auto& pages = entry.apart.pages;
    std::vector<std::string> packed(pages.size());
    std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context) return;
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, 1);
    // Stores a checksum of the pixels in each frame, which unpacking verifies; the header checksum
    // does not cover the pages.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::vector<int> rows(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        SDL_Surface* pixels = pages[i]->Pixels();
        rows[i] = UsedRows(entry.apart, pages[i].get());
        const size_t size = static_cast<size_t>(rows[i]) * static_cast<size_t>(pixels->pitch);
        // The bound is the largest packed size possible for this input, so the output always has
        // room; the buffer is cut to the real length afterwards.
        packed[i].resize(ZSTD_compressBound(size));
        const size_t length =
            ZSTD_compress2(context.get(), packed[i].data(), packed[i].size(), pixels->pixels, size);
        if (ZSTD_isError(length)) {
            Log::Warning(std::string("Cannot pack art for the cache: ") +
                         ZSTD_getErrorName(length));
            return;
        }
        packed[i].resize(length);
    }

    // Packing comes first because each page header states its packed length.
    Writer writer;
    writer.Bytes().append(Magic, sizeof Magic);
    writer.Put(RasterizerVersion);
    writer.Put(key.a);
    writer.Put(key.b);
    writer.Put(static_cast<uint32_t>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        writer.Put(static_cast<int32_t>(pages[i]->Width()));
        writer.Put(static_cast<int32_t>(pages[i]->Height()));
        writer.Put(static_cast<int32_t>(rows[i]));
        writer.Put(static_cast<uint64_t>(packed[i].size()));
        writer.Put(std::string_view(pages[i]->Name()));
    }
    writer.Put(static_cast<uint32_t>(entry.apart.sprites.size()));
    for (const auto& sprite : entry.apart.sprites) {
        // Pages are matched by pointer. A sprite whose texture is not among them is stored with -1
        // and comes back without a texture.
        const auto page = std::find(pages.begin(), pages.end(), sprite->texture);
        writer.Put(static_cast<int32_t>(page == pages.end() ? -1 : page - pages.begin()));
        SpriteFields([&](const auto& field) { writer.Put(field); }, *sprite);
    }
    writer.Put(static_cast<uint32_t>(entry.numbers.size()));
    for (uint32_t number : entry.numbers)
        writer.Put(number);
    // The argument is worked out before Put appends to the buffer, so the checksum covers the
    // bytes so far and not itself.
    writer.Put(Checksum(writer.Bytes()));
    for (const std::string& page : packed)
        writer.Bytes().append(page);

    // A temporary file of this process and thread, renamed over the entry once whole.
    static std::atomic<uint64_t> written{0};
    std::error_code error;
    // A folder that has gone since (with the data directory it was in) stays gone.
    if (!fs::is_directory(_folder, error)) return;
    const fs::path path = File(key);
    fs::path temporary = path;
    // The process id keeps two processes apart and the counter two writes in one process, even for
    // the same key. KeyOfFile knows this shape, which lets Sweep find files left behind.
    temporary += "." + std::to_string(getpid()) + "." + std::to_string(written++) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(writer.Bytes().data(), static_cast<std::streamsize>(writer.Bytes().size()));
        if (!file) error = std::make_error_code(std::errc::io_error);
    }
    // Both names are in the same folder, so the rename replaces an earlier entry in one step.
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        Log::Warning("Cannot keep drawn art in " + path.string() + ": " + error.message());
        // Reuses `error`, so it has to follow the message that reports the first failure.
        fs::remove(temporary, error);
    }
}

void ArtCache::WriteLater(const Key& key, std::function<Entry()> make) const {
    // Marked now, not when the worker gets to it, so that a sweep in between keeps an existing
    // file of this key.
    MarkUsed(key);
    {
        std::lock_guard lock(_mutex);
        // Counted before the job is posted: a fast worker could otherwise lower the count first,
        // and FinishWrites could return too early.
        ++_pendingWrites;
    }
    // The job holds a shared pointer to the cache and its own copy of the key, so both outlive the
    // caller.
    AssetWorkers::Shared().PostBackground(
        [cache = shared_from_this(), key, make = std::move(make)] {
            // Counted as done however it ends, so that nobody waits for it for ever.
            const std::shared_ptr<void> done(nullptr, [&cache](void*) {
                // A shared_ptr made with a deleter calls it even for a null pointer, so this runs
                // when the job's scope ends, also if `make` throws.
                std::lock_guard lock(cache->_mutex);
                if (--cache->_pendingWrites == 0) cache->_written.notify_all();
            });
            cache->Write(key, make());
        });
}

void ArtCache::FinishWrites() const {
    std::unique_lock lock(_mutex);
    // Waiting releases the mutex, which the workers need to lower the count. Writes queued during
    // the wait are waited for as well.
    _written.wait(lock, [this] { return _pendingWrites == 0; });
}

void ArtCache::Sweep(std::chrono::seconds unused) const {
    const auto before = fs::file_time_type::clock::now() - unused;
    // Files are gathered first and removed after the walk, so the folder is not changed by this
    // loop while it is being listed.
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::directory_iterator it(_folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        bool temporary = false;
        const auto key = KeyOfFile(name, temporary);
        if (!key) continue;
        std::error_code failed;
        // Read without following a link: a link is not regular, so neither it nor what it
        // points at is ever removed.
        if (!fs::is_regular_file(it->symlink_status(failed)) || failed) continue;
        {
            std::lock_guard lock(_mutex);
            // An entry used in this run stays whatever its age. A temporary file is judged by age
            // alone, even when its key is in use.
            if (!temporary && _used.contains(std::string(*key))) continue;
        }
        const auto written = fs::last_write_time(it->path(), failed);
        // With 168 hours allowed, a file stamped 170 hours ago goes and one stamped 160 hours ago
        // stays. A file whose time cannot be read stays too.
        if (!failed && written < before) stale.push_back(it->path());
    }
    for (const fs::path& path : stale) {
        // False when the file is already gone or cannot be removed; neither case is logged, and
        // the remaining files are still tried.
        if (fs::remove(path, error)) Log::Info("Removed the unused cached art " + path.string());
    }
}

}  // namespace engine
