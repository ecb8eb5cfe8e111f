#pragma once

#include <cstddef>

/// How often this thread has called `operator new`, or had an object made in the object heap. Always 0 under
/// AddressSanitizer, which has its own.
std::size_t AllocationCount();
