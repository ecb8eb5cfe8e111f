#include "playtest/Memory.hpp"

#include "platform/core/ObjectHeap.hpp"

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr double kBytesPerMegabyte = 1024 * 1024;

}  // namespace

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd + ObjectHeap::BytesInUse()) / kBytesPerMegabyte;
}

double ResidentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / kBytesPerMegabyte;
}
