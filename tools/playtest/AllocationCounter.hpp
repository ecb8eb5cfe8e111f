#pragma once

#include <cstddef>

/// How often this thread has called `operator new`. Always 0 under AddressSanitizer, which has its own.
std::size_t AllocationCount();
