#include "engine/core/warm_memory.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace velmo {
namespace {

constexpr std::size_t PageSize = 4096;

/// The part of the heap that `preferHugePages` asked huge pages for, until `preferSmallPages`.
char* hugeStart = nullptr;
std::size_t hugeLength = 0;

} // namespace

bool WarmMemory::touchStep()
{
    m_reach = std::min(m_reach + Step, m_reserve);
    std::vector<void*> blocks;
    for (std::size_t taken = 0; taken < m_reach; taken += Step) {
        auto* const block = static_cast<volatile char*>(std::malloc(Step));
        if (!block)
            break;
        // One write a page is what faults it in; a page already there costs nothing.
        for (std::size_t offset = 0; offset < Step; offset += PageSize)
            block[offset] = 0;
        blocks.push_back(const_cast<char*>(block));
    }
    for (void* block : blocks)
        std::free(block);
    return m_reach < m_reserve;
}

void WarmMemory::preferHugePages()
{
#ifdef __GLIBC__
    constexpr int MiB = 1 << 20;
    // Only addresses: memory is taken as it is used.
    constexpr int Reserve = 256 * MiB;
    mallopt(M_TOP_PAD, Reserve);
    // Pictures and textures then come from the heap too, instead of being mapped anew each time.
    mallopt(M_MMAP_THRESHOLD, 8 * MiB);

    // More than is free this early, so that the heap grows by the reserve now.
    hugeStart = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(MiB);
    std::free(block);
    hugeLength = std::size_t(static_cast<char*>(sbrk(0)) - hugeStart);
    madvise(hugeStart, hugeLength, MADV_HUGEPAGE);
#endif
}

void WarmMemory::preferSmallPages()
{
#ifdef __GLIBC__
    if (hugeLength)
        madvise(hugeStart, std::exchange(hugeLength, 0), MADV_NOHUGEPAGE);
#endif
}

void WarmMemory::giveBackFreed()
{
#ifdef __GLIBC__
    // The top of the heap, which the next allocations are served from, keeps the reserve.
    malloc_trim(m_reserve);
#endif
    restart();
}

} // namespace velmo
