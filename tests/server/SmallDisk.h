#pragma once

#include <cstddef>
#include <filesystem>

// A small filesystem of its own (a tmpfs) mounted on a folder, which a test fills up to see
// what the server does when its disk is full, and frees again. Mounting needs the right to
// (root, as the test machines run); Mounted says whether it worked.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::size_t bytes);
    // Unmounts lazily, so that files still open do not keep it.
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return _mounted; }
    // Writes a filler file until no byte is left.
    void Fill();
    void Free();

private:
    const std::filesystem::path _folder;
    bool _mounted = false;
};
