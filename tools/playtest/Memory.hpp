#pragma once

/// What the process has allocated and not freed, the object heap included; under AddressSanitizer, what its allocator
/// has given and not been given back.
double HeapMegabytes();

/// What the process occupies of the machine's memory now.
double ResidentMegabytes();
