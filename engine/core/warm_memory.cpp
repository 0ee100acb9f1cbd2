#include "engine/core/warm_memory.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __linux__
#include <QFile>
#include <sys/mman.h>
#endif

namespace velmo {
namespace {

constexpr std::size_t PageSize = 4096;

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

void WarmMemory::preferSmallPages()
{
#ifdef __linux__
    static const bool done = [] {
        QFile maps("/proc/self/maps");
        if (!maps.open(QIODevice::ReadOnly))
            return true;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (!line.endsWith("[heap]"))
                continue;
            const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
            const quintptr start = range.value(0).toULongLong(nullptr, 16);
            const quintptr end = range.value(1).toULongLong(nullptr, 16);
            if (start && end > start)
                madvise(reinterpret_cast<void*>(start), end - start, MADV_NOHUGEPAGE);
        }
        return true;
    }();
    Q_UNUSED(done);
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
