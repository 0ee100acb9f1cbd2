#pragma once

#include <cstddef>

namespace velmo {

/// Memory the process touches for the first time costs a page fault, and on a virtual machine the fault costs far
/// more than writing the page ever will (about a millisecond a megabyte, against sixteen megabytes a millisecond once
/// it is there). The first opening of a window takes ten megabytes or more that the process never had. A reserve that
/// is touched in a pause and freed again is already there when the next window asks for it.
class WarmMemory {
public:
    static constexpr std::size_t Step = std::size_t(2) << 20;

    explicit WarmMemory(std::size_t reserve) : m_reserve(reserve) {}

    /// Takes, touches and frees again one more step of the reserve than the turn before, so that nothing is held
    /// between turns and what is touched is what the next allocations are served from. False once the reserve is
    /// whole.
    bool touchStep();
    /// From the first step again, as after the heap has changed.
    void restart() { m_reach = 0; }
    /// Hands what the process freed back to the system, but the reserve, and starts the reserve again.
    void giveBackFreed();

    /// Reserves the heap's addresses and asks for it in huge pages, where the system offers them: touching fresh
    /// memory 4 kB at a time would otherwise be a large part of the start-up. Before anything else is allocated.
    static void preferHugePages();
    /// After the start-up, a huge page costs its whole two megabytes however little of it is used, and faults in
    /// slower than the same memory in small pages. Once the first frame is shown; later calls do nothing.
    static void preferSmallPages();

private:
    std::size_t m_reserve;
    std::size_t m_reach = 0;
};

} // namespace velmo
