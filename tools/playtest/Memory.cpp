#include "playtest/Memory.hpp"

#include "platform/core/ObjectHeap.hpp"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr double kBytesPerMegabyte = 1024 * 1024;

}  // namespace

double HeapMegabytes() {
#if __has_feature(address_sanitizer)
    // Its allocator takes the place of the C library's, whose figures then stay at 0, and it serves the objects too.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kBytesPerMegabyte;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd + ObjectHeap::BytesInUse()) / kBytesPerMegabyte;
#endif
}

double ResidentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / kBytesPerMegabyte;
}
