#include "ElementPool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

// Under AddressSanitizer every object comes from the system's allocator, so
// that a use after free is still found.
#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_SYSTEM_ALLOCATOR
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_SYSTEM_ALLOCATOR
#endif
#endif

namespace tarnwick::elementpool {

#ifdef TARNWICK_SYSTEM_ALLOCATOR
void *allocate(std::size_t size)
{
    return ::operator new(size);
}

void deallocate(void *block, std::size_t) noexcept
{
    ::operator delete(block);
}
#else
namespace {

// The model's objects need no more than a pointer's alignment: blocks of
// that granule waste nothing of sizes such as a section's 104 bytes, which
// took 112 in blocks of 16.
constexpr std::size_t granule = alignof(void *);
constexpr std::size_t largestPooled = 512;
// Large enough to hold whole huge pages of the system.
constexpr std::size_t chunkSize = std::size_t(8) << 20;

constexpr std::size_t sizeClass(std::size_t size)
{
    return (size + granule - 1) / granule;
}

// Every chunk ever taken, kept to the end of the program, so that blocks a
// thread hands on to another stay valid. Chunks are mapped from the system
// directly and offered for huge pages: a large record touches hundreds of
// megabytes at once, and faulting them in page by page cost a third of
// opening it.
struct Chunks {
    std::mutex mutex;
    std::vector<void *> list;

    std::byte *take()
    {
        void *chunk = ::mmap(nullptr, chunkSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (chunk == MAP_FAILED)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        ::madvise(chunk, chunkSize, MADV_HUGEPAGE);
#endif
        const std::lock_guard lock(mutex);
        list.push_back(chunk);
        return static_cast<std::byte *>(chunk);
    }
};

Chunks &chunks()
{
    // Never destroyed: objects of static lifetime may free blocks at exit.
    static auto *all = new Chunks;
    return *all;
}

struct FreeBlock {
    FreeBlock *next;
};

struct ThreadPool {
    std::array<FreeBlock *, sizeClass(largestPooled) + 1> freeBlocks{};
    std::byte *next = nullptr;
    std::byte *end = nullptr;

    void *allocate(std::size_t sizeClassIndex)
    {
        if (auto *block = freeBlocks[sizeClassIndex]) {
            freeBlocks[sizeClassIndex] = block->next;
            return block;
        }
        const std::size_t bytes = sizeClassIndex * granule;
        if (static_cast<std::size_t>(end - next) < bytes) {
            next = chunks().take();
            end = next + chunkSize;
        }
        auto *block = next;
        next += bytes;
        return block;
    }

    void deallocate(void *block, std::size_t sizeClassIndex)
    {
        auto *freed = ::new (block) FreeBlock{freeBlocks[sizeClassIndex]};
        freeBlocks[sizeClassIndex] = freed;
    }
};

thread_local ThreadPool pool;

} // namespace

void *allocate(std::size_t size)
{
    if (size > largestPooled)
        return ::operator new(size);
    return pool.allocate(sizeClass(size));
}

void deallocate(void *block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size > largestPooled)
        ::operator delete(block);
    else
        pool.deallocate(block, sizeClass(size));
}
#endif

} // namespace tarnwick::elementpool
