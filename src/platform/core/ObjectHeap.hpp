#pragma once

#include "platform/core/Cache.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

/// A stretch of addresses from which objects of up to `kLargestKept` bytes are given memory, packed by size, each
/// size in runs of its own and each object on a cache line of its own. What is freed is kept for the next object of
/// its size; nothing goes back to the system until the arena goes. One thread at a time may use it.
class ObjectArena {
public:
    static constexpr std::size_t kLargestKept = 2048;

    /// Takes `reservedBytes` of addresses, in whole large pages; memory is taken from the system only when first
    /// written.
    explicit ObjectArena(std::size_t reservedBytes);
    ~ObjectArena();
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    /// Memory for `size` bytes, or null when it is larger than the arena takes, or the arena is full, could not have
    /// its addresses or could not open its next page.
    void* Allocate(std::size_t size);
    /// Takes back what `Allocate` gave for the same size.
    void Free(void* memory, std::size_t size) noexcept;
    bool Holds(const void* memory) const noexcept {
        const auto address = reinterpret_cast<std::uintptr_t>(memory);
        return address >= reinterpret_cast<std::uintptr_t>(start_) && address < reinterpret_cast<std::uintptr_t>(end_);
    }
    /// What it has given and not been given back, counted in whole slots.
    std::size_t BytesInUse() const noexcept { return bytesInUse_; }

private:
    static constexpr std::size_t kSizeCount = kLargestKept / Cache::kLine;
    static std::size_t SizeIndex(std::size_t size);

    struct FreeSlot {
        FreeSlot* next;
    };

    void* reserved_ = nullptr;
    std::size_t reservedBytes_ = 0;
    std::byte* start_ = nullptr;
    std::byte* end_ = nullptr;
    std::byte* nextRun_ = nullptr;
    /// Up to where its large pages are open for use.
    std::byte* opened_ = nullptr;
    std::size_t bytesInUse_ = 0;
    std::array<FreeSlot*, kSizeCount> freeSlots_{};
    std::array<std::byte*, kSizeCount> runTops_{};
    std::array<std::byte*, kSizeCount> runEnds_{};
};

/// Where scene objects and their components live.
///
/// A frame reads thousands of them, one after the other and each somewhere else, mostly after a driver that draws in
/// software has pushed them out of every cache. Each read that misses the cache also needs the address of its page
/// translated, and the tables that say where small pages lie are pushed out just the same. So these objects are kept
/// apart from all else, in one arena, in large pages where the system has them, a few of which cover all the objects.
/// Objects are made and destroyed by the thread that runs the frames.
namespace ObjectHeap {

/// Memory for an object of `size` bytes, on a cache line, from the arena; what it does not take comes from the general
/// heap, as does everything while memory errors are being looked for, which the arena would hide.
void* Allocate(std::size_t size);
/// Takes back what `Allocate` gave for the same size.
void Free(void* memory, std::size_t size) noexcept;
/// How many objects it has given memory to, from either heap.
std::size_t AllocationCount() noexcept;
/// What the arena has given and not been given back.
std::size_t BytesInUse() noexcept;

}  // namespace ObjectHeap

/// Derived from, it gives a class and every class derived from it their memory from the object heap.
struct InObjectHeap {
    static void* operator new(std::size_t size) { return ObjectHeap::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { ObjectHeap::Free(memory, size); }
};
