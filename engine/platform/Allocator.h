#pragma once

namespace engine {

// How the process's allocator is set up, the same in the game and in the game server.
class Allocator {
public:
    // Blocks this large and up are their own mappings, given back to the system when freed.
    static constexpr int LargeBlock = 256 * 1024;

    // Large buffers (pictures being drawn, sounds being made, passwords being hashed, on many
    // threads) go back to the system when freed; glibc would otherwise raise its threshold
    // after the first such free and keep later ones in its arenas, which a process's memory
    // never gives back.
    static void ReturnLargeBlocks();
    // Gives the pages that freed memory left in the allocator's heaps back to the system, for
    // a moment after much was let go (a screen and its art): small blocks freed here and there
    // otherwise keep whole pages resident.
    static void ReturnFreePages();
};

}  // namespace engine
