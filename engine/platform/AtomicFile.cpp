/*
 * Wraps the POSIX file calls and hands failures back as error codes made from errno. Write is a
 * chain in which the first error skips the steps after it, apart from the close, and is the one
 * returned. The target's name is touched only by the rename, once the new contents are complete.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Call it right after the failed call, since a later call may change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int fd, std::string_view contents) {
    // A write may take only part of the data: if 4 of 10 bytes go out, the next round sends the
    // remaining 6.
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

// Makes a finished rename durable; the file is already replaced, so failures are ignored.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd =
        ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path,
                                            std::error_code& error) {
    error.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = LastError();
        return std::nullopt;
    }
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        // An error and the end of the file both leave the loop; only `error` tells them apart, and
        // with it set the part already read is dropped.
        if (count < 0) error = LastError();
        if (count <= 0) break;
        contents.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    if (error) return std::nullopt;
    return contents;
}

std::error_code AtomicFile::Write(const std::filesystem::path& path, std::string_view contents) {
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::string temporary = path.string() + ".XXXXXX";
    // mkostemp creates the file with mode 0600 and a name no other writer holds.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, contents);
    // Flushed before the rename, or a crash could leave the new name on data that never reached
    // the disk.
    if (!error && ::fsync(fd) != 0) error = LastError();
    if (::close(fd) != 0 && !error) error = LastError();
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncDirectory(path.parent_path());
    return {};
}

}  // namespace engine
