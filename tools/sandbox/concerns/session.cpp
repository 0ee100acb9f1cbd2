/*
 * Handles logging out, pings and the size of the visible area, and lets scripts end the session. A
 * logout or kick sends LoggedOut before leaving, while drop-connection leaves without a word.
 */
#include "engine/world/protocol/login.h"
#include "engine/world/protocol/world.h"
#include "tools/sandbox/world.h"

namespace velmo::sandbox {
namespace {

void changeAwareRange(World& world, const client::ChangeAwareRange& request)
{
    // Both sides are held between 4 and 64: a request for 100 by 2 is granted as 64 by 4. The
    // client and the view get this same granted size.
    const server::AwareRange granted{std::clamp<quint8>(request.width, 4, 64),
                                     std::clamp<quint8>(request.height, 4, 64)};
    world.send(granted);
    world.view().setRange({granted.width, granted.height});
    world.view().refresh();
}

void setUp(World& world)
{
    const auto logOut = [&world] {
        world.send(server::LoggedOut{});
        world.leave();
    };
    world.on<client::Logout>(logOut);
    world.on<client::Ping>([&world](const client::Ping& ping) { world.send(server::Pong{ping.serial}); });
    world.on<client::ChangeAwareRange>(std::bind_front(changeAwareRange, std::ref(world)));

    world.rules().step("kick", [logOut](const Step&) { logOut(); });
    world.rules().step("drop-connection", [&world](const Step&) { world.leave(); });
}

const Concern concern(setUp);

} // namespace

} // namespace velmo::sandbox
