#include "playtest/AllocationCounter.hpp"

#include "platform/core/ObjectHeap.hpp"

#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer)

std::size_t AllocationCount() {
    return 0;
}

#else

namespace {

thread_local std::size_t allocationCount = 0;

}  // namespace

std::size_t AllocationCount() {
    return allocationCount + ObjectHeap::AllocationCount();
}

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
