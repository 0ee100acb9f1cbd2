/*
 * Runs the stress test that the command line names; a standard exception from it is printed and
 * makes the run fail.
 */
#include "tools/stress/stress.h"

#include <QGuiApplication>

using namespace velmo;

int main(int argc, char** argv)
{
    scenario::prepareTestProcess();
    const QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    try {
        if (args.size() == 2 && args[0] == u"damage") {
            stress::damageMessages(args[1]);
        } else if (args.size() >= 3 && args[0] == u"random") {
            // A seed or count that is not a number reads as 0, and `phone` is found at any
            // position.
            stress::playRandomly(args[1].toUInt(), args[2].toInt(), args.contains("phone"));
        } else if (args == QStringList{"leftovers"}) {
            stress::countLeftovers();
        } else if (args == QStringList{"reloads"}) {
            stress::countReloadRequests();
        } else {
            std::fputs("usage: velmo-stress damage SCENARIO-FILE | random SEED ACTIONS [phone] | leftovers | reloads\n",
                       stderr);
            // Differs from the code of a failed run, so that a script can tell a wrong call.
            return 2;
        }
    } catch (const std::exception& error) {
        std::printf("FAILED %s\n", error.what());
        return EXIT_FAILURE;
    }
}
