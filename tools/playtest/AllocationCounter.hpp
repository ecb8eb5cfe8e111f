#pragma once

#include <cstddef>
#include <optional>

/// What the thread that asks has taken from the heap so far. The bench asks on the thread that runs the frames, so the
/// driver's own threads are left out, but not what the driver does on ours.
struct AllocationCount {
    /// Our code's: each `operator new`, whatever its form, and each object that the object heap makes. Whatever the
    /// standard library allocates for us goes through `operator new`, and so does the C++ inside a library, which is
    /// counted as ours.
    std::size_t ours = 0;
    /// The C libraries' and the graphics driver's: each block that they ask of `malloc`, `calloc`, `realloc` or an
    /// aligned allocation. The C library's calls within itself are not seen.
    std::size_t theirs = 0;
};

/// None in a build that cannot count, as under AddressSanitizer, whose allocator takes the place of ours.
std::optional<AllocationCount> CountAllocations();
