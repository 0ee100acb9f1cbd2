/*
 * Picks the operating system's code at build time and ties the feature switches to the client
 * version.
 */
#include "engine/world/features.h"

namespace velmo {
namespace {

#if defined(Q_OS_WIN)
constexpr int PlatformOs = 11;
#elif defined(Q_OS_DARWIN)
constexpr int PlatformOs = 12;
#else
constexpr int PlatformOs = 10;
#endif

} // namespace

void Features::setClientVersion(int version)
{
    // Cleared before the event, so switches that its handlers set survive.
    m_switches.reset();
    m_clientVersion = version;
    clientVersionChanged.raise(version);
}

int Features::os() const
{
    return customOs >= 0 ? customOs : PlatformOs;
}

} // namespace velmo
