#include "playtest/AllocationCounter.hpp"

#include "platform/core/ObjectHeap.hpp"

#include <cerrno>
#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer) || !defined(__GLIBC__)

std::optional<AllocationCount> CountAllocations() {
    return std::nullopt;
}

#else

// Allocation stays with the C library's own allocator; these only count on the way in. The C library calls its own
// functions directly, so that a program may put these in front of them.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

thread_local std::size_t newCount = 0;
thread_local std::size_t mallocCount = 0;

void* AllocateForNew(std::size_t size) {
    ++newCount;
    if (void* memory = __libc_malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateForNew(std::size_t size, std::align_val_t alignment) {
    ++newCount;
    if (void* memory = __libc_memalign(static_cast<std::size_t>(alignment), size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

std::optional<AllocationCount> CountAllocations() {
    // An object that the object heap cannot place comes from the aligned `operator new` and is counted twice; only
    // those too large for it do, which a frame does not make.
    return AllocationCount{.ours = newCount + ObjectHeap::AllocationCount(), .theirs = mallocCount};
}

extern "C" {

void* malloc(std::size_t size) {
    ++mallocCount;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++mallocCount;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    ++mallocCount;
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    ++mallocCount;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    ++mallocCount;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0 || alignment == 0) {
        return EINVAL;
    }
    ++mallocCount;
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}

}  // extern "C"

// The array and the non-throwing forms of the standard library call these.
void* operator new(std::size_t size) {
    return AllocateForNew(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateForNew(size, alignment);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

#endif
