#include "engine/platform/memory.h"

// Any header of the C library says whether it is glibc's; without one, the test below would
// silently leave the heap as it is.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine::Memory {

void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void ShareHeapBetweenThreads() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void ReleaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Engine::Memory
