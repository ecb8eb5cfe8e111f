#pragma once

#include <cstddef>

/// How often this thread has called `operator new`, and how many objects the object heap has made, all on the thread
/// that runs the frames. Always 0 under AddressSanitizer, which has its own allocator.
std::size_t AllocationCount();
