// Feeds any bytes to the settings and credentials stores as their file and its previous copy.
// The input up to the first NUL byte is the file, the rest its previous copy (none when there is
// no NUL). Whatever the bytes, reading never crashes, and every value the stores give back stood
// whole in one of the two files, with its key, its lengths and its closing newline: a cut or a
// damaged entry is never passed off as a value.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/platform/FileCredentialStore.h"
#include "engine/platform/KeyValueFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vestrik-fuzz-XXXXXX");
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The value stands in the file right after a line of its key's and its own length (in any
// decimal form the reader takes), with its closing newline.
bool StoodWhole(std::string_view file, const std::string& key, const std::string& value) {
    const std::string entry = key + value + '\n';
    for (size_t at = file.find(entry); at != std::string_view::npos;
         at = file.find(entry, at + 1)) {
        if (at == 0 || file[at - 1] != '\n') continue;
        const size_t lineStart = file.rfind('\n', at - 2 < at ? at - 2 : 0);
        const std::string_view line =
            file.substr(lineStart == std::string_view::npos ? 0 : lineStart + 1,
                        at - 1 - (lineStart == std::string_view::npos ? 0 : lineStart + 1));
        size_t keyLength = 0, valueLength = 0;
        const char* end = line.data() + line.size();
        const auto [space, keyError] = std::from_chars(line.data(), end, keyLength);
        if (keyError != std::errc() || space == end || *space != ' ') continue;
        const auto [last, valueError] = std::from_chars(space + 1, end, valueLength);
        if (valueError == std::errc() && last == end && keyLength == key.size() &&
            valueLength == value.size())
            return true;
    }
    return false;
}

// The keys the game keeps, and a few that a damaged file might make up.
constexpr std::string_view Keys[] = {
    "Auth:Login", "Auth:Password", "LootDB", "Settings:Locale", "Settings:Music", "", "A", "end"};

template <typename Store>
void Check(std::string_view file, std::string_view previous, const char* fileName) {
    Write(Folder() / fileName, file);
    const std::filesystem::path previousPath =
        Folder() / (std::string(fileName) + std::string(engine::KeyValueFile::PreviousSuffix));
    if (previous.data()) {
        Write(previousPath, previous);
    } else {
        std::filesystem::remove(previousPath);
    }
    const Store store(Folder());
    for (std::string_view key : Keys) {
        const std::optional<std::string> value = store.Get(key);
        if (value && !StoodWhole(file, std::string(key), *value) &&
            !StoodWhole(previous, std::string(key), *value)) {
            std::fprintf(stderr, "%s gave %zu bytes for \"%s\" that no file held whole\n", fileName,
                         value->size(), std::string(key).c_str());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged file is logged; that would drown the fuzzer's own output.
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view file = input.substr(0, split);
    const std::string_view previous =
        split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);
    Check<engine::SettingsStore>(file, previous, "settings");
    Check<engine::FileCredentialStore>(file, previous, "credentials");
    return 0;
}
