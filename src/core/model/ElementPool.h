#pragma once

#include <cstddef>

namespace tarnwick::elementpool {

// Memory for the many small objects of a record (elements, tree nodes).
// A record of a million lines holds millions of them; taking each from
// malloc and giving it back one by one cost half of opening and closing
// such a record. The pool hands out blocks of a few sizes from large
// chunks and keeps freed blocks for the next object of their size: memory
// stays with the program for the next record rather than going back to
// the system. Each thread has its own free blocks; a block freed by
// another thread than the one that took it simply joins that thread's.
void *allocate(std::size_t size);
void deallocate(void *block, std::size_t size) noexcept;

} // namespace tarnwick::elementpool
