/*
 * Puts the local servers together from files staged beside the program and a key pair. The things,
 * keys, scripts and facts are made ready first; the world server, the login server and the card
 * page are then built on them. `clientConfig` reports the ports that these servers have taken, not
 * the ones asked for.
 */
#include "tools/sandbox/sandbox.h"

#include "engine/core/format.h"
#include "engine/net/random.h"

#include <QCoreApplication>
#include <QDir>

namespace velmo::sandbox {
namespace {

/// A file that the build has staged beside the programs.
QString staged(const QString& path)
{
    // With the program in `/opt/app/bin`, `velmo/modules` becomes `/opt/app/share/velmo/modules`.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/" + path);
}

std::unique_ptr<Things> loadThings()
{
    auto things = std::make_unique<Things>();
    const QString path = staged("velmo/things/1098/Ormund.dat");
    if (!things->loadTypes(path))
        throw StepError("unable to read " + path);
    return things;
}

QString sheetFile()
{
    return staged("velmo-sandbox/sheet.script");
}

/// The sheet's facts, before any world: the character list needs them.
Variables readFacts()
{
    Variables facts;
    // Only `set` lines at the margin count, and their values are taken as written, with no
    // references replaced. A repeated name keeps its last value.
    for (const script::Block& block : script::parse(readText(sheetFile()), sheetFile())) {
        if (block.head.name == u"set")
            facts.insert(block.head.text(0), block.head.text(1));
    }
    readSheet(facts);
    return facts;
}

QStringList scriptFiles(bool town)
{
    QStringList files{sheetFile(), staged("velmo-sandbox/player.script")};
    if (!town)
        return files << staged("velmo-sandbox/looks.script");
    const QDir modules(staged("velmo/modules"));
    // Sorted by name, so that which module's rule is tried first does not depend on the file
    // system.
    for (const QString& module : modules.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (const QString script = modules.filePath(module + "/sandbox.script"); QFile::exists(script))
            files << script;
    }
    // Last, so that a module's rule comes before the town's, and the town's before the plain looks.
    return files << staged("velmo-sandbox/town.script") << staged("velmo-sandbox/looks.script");
}

} // namespace

// Members are built in the order the class declares them, and each relies on earlier ones: the
// private key on the key pair, the catalogue on the things, the login server on the port that the
// world server has taken. Both servers get the same session key, 16 random bytes written as 32 hex
// digits.
Sandbox::Sandbox(Scheduler& scheduler, const Options& options)
    : m_things(loadThings()), m_keyPair(loadOrMakeKeyPair(options.keyFile)),
      m_privateKey(RsaKey::fromDecimal(m_keyPair.modulus, m_keyPair.privateExponent).value()),
      m_sessionKey(secureRandomBytes(16).toHex()), m_source{.scheduler = scheduler,
                                                            .catalog = Catalog(*m_things),
                                                            .mapFile = staged(options.town ? "velmo-sandbox/town.map"
                                                                                           : "velmo-sandbox/quiet.map"),
                                                            .scriptFiles = scriptFiles(options.town),
                                                            .variables = readFacts()},
      m_worldServer(m_source, options.worldPort, m_privateKey, m_sessionKey),
      m_loginServer(scheduler, options.loginPort, m_privateKey, m_sessionKey, m_worldServer.port()),
      m_cardPage(m_source.catalog, options.webPort)
{}

// The port is the login server's; the world's port reaches the client in the login reply.
Config Sandbox::clientConfig() const
{
    return {.host = "127.0.0.1",
            .port = m_loginServer.port(),
            .siteUrl = format("http://127.0.0.1:%d/", m_cardPage.port()),
            .publicKey = m_keyPair.modulus};
}

} // namespace velmo::sandbox
