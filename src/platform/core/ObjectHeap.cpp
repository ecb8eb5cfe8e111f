#include "platform/core/ObjectHeap.hpp"

#include "platform/core/Cache.hpp"

#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace {

/// Each size is given this many bytes at a time, so that objects of one size lie together.
constexpr std::size_t kRunBytes = std::size_t{64} << 10;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
/// The objects of a game take some ten megabytes; the rest is addresses only.
constexpr std::size_t kHeapBytes = std::size_t{4} << 30;

constexpr bool kLooksForMemoryErrors =
#if defined(__has_feature)
    __has_feature(address_sanitizer)
#else
    false
#endif
    ;

constexpr std::align_val_t kLineAlignment{Cache::kLine};

std::size_t objectsMade = 0;

ObjectArena* TheArena() {
    if (kLooksForMemoryErrors) {
        return nullptr;
    }
    // Never destroyed: objects with static storage may be freed during exit.
    static auto* arena = new ObjectArena(kHeapBytes);
    return arena;
}

}  // namespace

static_assert(ObjectArena::kLargestKept % Cache::kLine == 0 && kLargePage % kRunBytes == 0 &&
              kRunBytes >= ObjectArena::kLargestKept);

ObjectArena::ObjectArena(std::size_t reservedBytes) {
    // Addresses that cannot be used yet are not charged against the system's memory; each large page is opened for use
    // when the runs reach it.
    void* reserved =
        mmap(nullptr, reservedBytes + kLargePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) {
        return;
    }
    reserved_ = reserved;
    reservedBytes_ = reservedBytes + kLargePage;
    const auto address = reinterpret_cast<std::uintptr_t>(reserved);
    start_ = reinterpret_cast<std::byte*>((address + kLargePage - 1) & ~(kLargePage - 1));
    end_ = start_ + reservedBytes / kLargePage * kLargePage;
    nextRun_ = start_;
    opened_ = start_;
    // Without large pages the objects still lie together, which is the lesser part of what they gain.
    madvise(start_, static_cast<std::size_t>(end_ - start_), MADV_HUGEPAGE);
}

ObjectArena::~ObjectArena() {
    if (reserved_) {
        munmap(reserved_, reservedBytes_);
    }
}

std::size_t ObjectArena::SizeIndex(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / Cache::kLine;
}

void* ObjectArena::Allocate(std::size_t size) {
    if (size > kLargestKept || !start_) {
        return nullptr;
    }
    const std::size_t index = SizeIndex(size);
    const std::size_t slotBytes = (index + 1) * Cache::kLine;
    if (FreeSlot* slot = freeSlots_[index]) {
        freeSlots_[index] = slot->next;
        bytesInUse_ += slotBytes;
        return slot;
    }
    if (runEnds_[index] - runTops_[index] < static_cast<std::ptrdiff_t>(slotBytes)) {
        if (nextRun_ == end_) {
            return nullptr;
        }
        if (nextRun_ == opened_) {
            if (mprotect(opened_, kLargePage, PROT_READ | PROT_WRITE) != 0) {
                return nullptr;
            }
            opened_ += kLargePage;
        }
        runTops_[index] = nextRun_;
        runEnds_[index] = nextRun_ + kRunBytes - kRunBytes % slotBytes;
        nextRun_ += kRunBytes;
    }
    bytesInUse_ += slotBytes;
    return std::exchange(runTops_[index], runTops_[index] + slotBytes);
}

void ObjectArena::Free(void* memory, std::size_t size) noexcept {
    const std::size_t index = SizeIndex(size);
    auto* slot = static_cast<FreeSlot*>(memory);
    slot->next = freeSlots_[index];
    freeSlots_[index] = slot;
    bytesInUse_ -= (index + 1) * Cache::kLine;
}

void* ObjectHeap::Allocate(std::size_t size) {
    if (ObjectArena* arena = TheArena()) {
        if (void* memory = arena->Allocate(size)) {
            ++objectsMade;
            return memory;
        }
    }
    ++objectsMade;
    return ::operator new(size, kLineAlignment);
}

void ObjectHeap::Free(void* memory, std::size_t size) noexcept {
    ObjectArena* arena = TheArena();
    if (arena && arena->Holds(memory)) {
        arena->Free(memory, size);
    } else {
        ::operator delete(memory, kLineAlignment);
    }
}

std::size_t ObjectHeap::AllocationCount() noexcept {
    return objectsMade;
}

std::size_t ObjectHeap::BytesInUse() noexcept {
    const ObjectArena* arena = TheArena();
    return arena ? arena->BytesInUse() : 0;
}
