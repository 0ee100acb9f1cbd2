/*
 * Reads the command line, starts the servers and runs Qt's event loop until the program is told to
 * quit. The client's configuration is written only after the servers are built, because a port
 * left open is not known before. A `std::runtime_error` raised on the way is logged and gives a
 * failing exit code.
 */
#include "engine/core/log.h"
#include "tools/sandbox/sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace velmo;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for Velmo's servers, on loopback.");
    parser.addHelpOption();
    parser.addOptions({
        {"config", "Write the client's configuration here. The file appears once the servers listen.", "file"},
        {"quiet-world", "Serve flat grass and no scripts instead of the town."},
        {"login-port", "Any free port unless given.", "port"},
        {"world-port", "Any free port unless given.", "port"},
        {"web-port", "Any free port unless given.", "port"},
        {"key", "Where the key pair is kept.", "file", sandbox::defaultKeyFile()},
    });
    // Ends the program by itself on `--help` or an unknown option.
    parser.process(application);

    try {
        // Declared before the servers, which use it, so that it is destroyed after them.
        Scheduler scheduler;
        // An option left out is empty text, which `toUShort` turns into 0, so that server takes
        // any free port.
        const sandbox::Sandbox servers(scheduler, {.town = !parser.isSet("quiet-world"),
                                                   .loginPort = parser.value("login-port").toUShort(),
                                                   .worldPort = parser.value("world-port").toUShort(),
                                                   .webPort = parser.value("web-port").toUShort(),
                                                   .keyFile = parser.value("key")});
        const Config config = servers.clientConfig();
        if (parser.isSet("config") && !config.write(parser.value("config")))
            return EXIT_FAILURE;
        log::info("The sandbox listens on %s:%d. Its account is in docs/sandbox.md.", config.host, config.port);
        return QCoreApplication::exec();
    } catch (const std::runtime_error& error) {
        log::fatal("%s", error.what());
        return EXIT_FAILURE;
    }
}
