#pragma once

#include <cstddef>
#include <vector>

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

// For the lists those objects hold, such as a section's children: most
// hold one to four pointers, for which malloc's header and rounding
// doubled the room.
template <class T>
struct Allocator {
    static_assert(alignof(T) <= alignof(void *), "the pool aligns blocks to a pointer");
    using value_type = T;

    Allocator() = default;
    template <class Other>
    Allocator(const Allocator<Other> &) noexcept
    {
    }

    T *allocate(std::size_t count) { return static_cast<T *>(elementpool::allocate(count * sizeof(T))); }
    void deallocate(T *block, std::size_t count) noexcept { elementpool::deallocate(block, count * sizeof(T)); }

    friend bool operator==(const Allocator &, const Allocator &) = default;
};

template <class T>
using vector = std::vector<T, Allocator<T>>;

} // namespace tarnwick::elementpool
