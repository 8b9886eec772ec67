/*
 * Returns freed memory to the system through glibc's mallopt and malloc_trim.
 */
#include "engine/platform/Allocator.h"

#include <malloc.h>

namespace engine {

void Allocator::ReturnLargeBlocks() {
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

void Allocator::ReturnFreePages() {
    malloc_trim(0);
}

}  // namespace engine
