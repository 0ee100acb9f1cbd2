#include "init/heap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace velmo {

void preferHugePages()
{
#if defined(__GLIBC__)
    constexpr int MiB = 1 << 20;
    // Only addresses: memory is taken as it is used.
    constexpr int Reserve = 256 * MiB;
    mallopt(M_TOP_PAD, Reserve);
    // Pictures and textures then come from the heap too, instead of being mapped anew each time.
    mallopt(M_MMAP_THRESHOLD, 8 * MiB);

    // More than is free this early, so that the heap grows by the reserve now.
    auto* const start = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(MiB);
    std::free(block);
    madvise(start, size_t(static_cast<char*>(sbrk(0)) - start), MADV_HUGEPAGE);
#endif
}

} // namespace velmo
