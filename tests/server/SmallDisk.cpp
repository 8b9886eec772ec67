/*
 * Mounts a size-limited tmpfs on a folder, fills it through one filler file and frees it by
 * deleting that file.
 */
#include "tests/server/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

constexpr const char* Filler = "filler";

}  // namespace

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t bytes) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    // A refused mount leaves an ordinary folder, so check Mounted() before Fill(), which would
    // otherwise write to the real disk.
    _mounted = ::mount("tmpfs", _folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (_mounted) ::umount2(_folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const int fd = ::open((_folder / Filler).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'x');
    // Stops at the first write that stores nothing.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial page too.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

void SmallDisk::Free() {
    std::filesystem::remove(_folder / Filler);
}
