/*
 * Fixes glibc's mapping threshold, which also stops its automatic adjustment; elsewhere does
 * nothing.
 */
#include "platform/core/Memory.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Memory {

void HandLargeBlocksBack() {
#ifdef __GLIBC__
    constexpr int kLeastMappedBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);
#endif
}

}  // namespace Memory
