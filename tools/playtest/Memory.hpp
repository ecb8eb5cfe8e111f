#pragma once

/// What the process has allocated and not freed, the object heap included. 0 under AddressSanitizer, which brings its
/// own allocator.
double HeapMegabytes();

/// What the process occupies of the machine's memory now.
double ResidentMegabytes();
