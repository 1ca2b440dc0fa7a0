#include "core/large_memory.h"

#include <cstdlib>
#include <new>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

void* allocateFromHeap(std::size_t bytes) {
    void* block = std::malloc(bytes ? bytes : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

// Where the system can map memory with a huge-page hint, big blocks are mapped; everywhere else
// they come from the heap like small ones.
#ifdef MADV_HUGEPAGE

namespace {
constexpr std::size_t HugePage = std::size_t(2) << 20;
// Below this a block comes from the ordinary heap: huge pages would only waste memory.
constexpr std::size_t HugePageWorthy = HugePage / 2;

// Whole huge pages, so that the system can align the block to them and back all of it with them.
std::size_t mappedSize(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}
} // namespace

void* allocateLarge(std::size_t bytes) {
    if (bytes < HugePageWorthy)
        return allocateFromHeap(bytes);
    void* block =
        mmap(nullptr, mappedSize(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    madvise(block, mappedSize(bytes), MADV_HUGEPAGE); // only advice: the block works the same without it
    return block;
}

void releaseLarge(void* block, std::size_t bytes) {
    if (bytes < HugePageWorthy)
        std::free(block);
    else if (block)
        munmap(block, mappedSize(bytes));
}

#else

void* allocateLarge(std::size_t bytes) {
    return allocateFromHeap(bytes);
}

void releaseLarge(void* block, std::size_t) {
    std::free(block);
}

#endif
