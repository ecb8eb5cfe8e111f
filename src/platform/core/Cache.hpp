#pragma once

#include <cstddef>
#include <cstdint>

/// Asks for memory to be brought into the cache before it is read.
///
/// Going through things that lie all over memory is mostly waiting for each to arrive, the more so after a frame of
/// a software rasteriser, which leaves little of anything else in the cache. Asked for some work ahead, several of
/// these waits overlap instead of following one another. Asking for what is then never read costs little, and so does
/// asking for an address that holds nothing: a fetch never faults.
namespace Cache {

constexpr std::size_t kLine = 64;

/// Every line that the `size` bytes from `start` touch. The addresses are counted as numbers, for a line may begin
/// before `start` or end past what is there.
inline void Fetch(const void* start, std::size_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    for (std::uintptr_t line = begin & ~std::uintptr_t{kLine - 1}; line < begin + size; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

/// All of an object.
template <class T>
void FetchWhole(const T& object) {
    Fetch(&object, sizeof(T));
}

}  // namespace Cache
