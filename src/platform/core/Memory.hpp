#pragma once

/// How the process takes memory from the system.
namespace Memory {

/// Has every block of 256 KiB and more mapped from the system on its own, and handed back the moment it is freed.
/// A driver that draws in software frees and takes again its large buffers whenever the window changes size; with
/// glibc's own rule, which raises the size from which blocks are mapped each time a mapped one is freed, those buffers
/// would come from the heap, and be left in it in pieces that a buffer of the next size does not fit: memory would grow
/// with every new size. Call it once, first thing in `main`, before any thread starts.
void HandLargeBlocksBack();

}  // namespace Memory
