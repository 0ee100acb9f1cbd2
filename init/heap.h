#pragma once

namespace velmo {

/// Asks for the heap in huge pages, where the system offers them. Touching fresh memory 4 kB at a time would otherwise
/// be a large part of the start-up. After the first frame the heap takes small pages again
/// (`WarmMemory::preferSmallPages`).
void preferHugePages();

} // namespace velmo
