#include "engine/core/warm_memory.h"
#include "tools/testing/testing.h"

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/resource.h>
#endif

// The sanitizers' allocator keeps freed memory aside rather than serving the next allocation from it.
#if defined(__SANITIZE_ADDRESS__)
#define VELMO_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMO_OWN_ALLOCATOR 1
#endif
#endif

namespace velmo {
namespace {

#if defined(__GLIBC__) && !defined(VELMO_OWN_ALLOCATOR)

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

/// Takes `bytes` in blocks a window's widgets might take, writes every page of them, and counts the faults.
long faultsTaking(std::size_t bytes)
{
    constexpr std::size_t Block = 64 * 1024;
    std::vector<char*> blocks;
    const long before = pageFaults();
    for (std::size_t taken = 0; taken < bytes; taken += Block) {
        auto* const block = static_cast<char*>(std::malloc(Block));
        for (std::size_t offset = 0; offset < Block; offset += 4096)
            block[offset] = 1;
        blocks.push_back(block);
    }
    const long faults = pageFaults() - before;
    for (char* block : blocks)
        std::free(block);
    return faults;
}

TEST(WarmMemory, WhatIsTakenAfterTheReserveIsAlreadyThere)
{
    // As the client's start-up leaves the heap: blocks of a few megabytes come from it rather than being mapped.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    constexpr std::size_t Reserve = std::size_t(8) << 20;
    constexpr std::size_t Taken = std::size_t(6) << 20;

    // Memory the process does not have faults in a page at a time.
    malloc_trim(0);
    const long cold = faultsTaking(Taken);
    if (cold < 64)
        GTEST_SKIP() << "this heap is mapped in huge pages, whose faults are too few to tell";

    malloc_trim(0);
    WarmMemory warm(Reserve);
    int steps = 1;
    while (warm.touchStep())
        ++steps;
    EXPECT_EQ(steps, int(Reserve / WarmMemory::Step));
    EXPECT_LT(faultsTaking(Taken), cold / 10);

    // Handing freed memory back keeps the reserve.
    warm.giveBackFreed();
    EXPECT_LT(faultsTaking(Taken), cold / 10);
}

#endif

} // namespace
} // namespace velmo
