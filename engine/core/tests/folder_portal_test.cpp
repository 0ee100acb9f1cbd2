/*
 * Tests the folder dialog against a message bus of its own, started anew for each test. One
 * connection acts as the client and a second one, in the same process, as the desktop that hosts
 * the fake chooser. `ask` sends the request and turns the event loop until the answer arrives.
 * Where no `dbus-daemon` is installed, the tests are skipped.
 */
#include "engine/core/folder_portal.h"
#include "tools/testing/testing.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

namespace velmo {
namespace {

/// A desktop portal's file chooser that answers each dialog as the test says.
class FakeChooser : public QDBusVirtualObject {
public:
    // The response code to send: the tests expect 0 with a local folder to mean chosen, 1
    // cancelled and 2 failed.
    uint code = 0;
    QString uri;
    QString title;
    QVariantMap options;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        // Returning false leaves the call unhandled, and Qt answers it with an error.
        if (call.interface() != u"org.freedesktop.portal.FileChooser" || call.member() != u"OpenFile")
            return false;
        title = call.arguments().value(1).toString();
        options = qdbus_cast<QVariantMap>(call.arguments().value(2));
        // The request path is built from the caller's bus name and its token, so the client can
        // know it in advance. A caller ":1.42" with the token "t" gets a path ending in "/1_42/t".
        QString sender = call.service().mid(1);
        sender.replace(u'.', u'_');
        const QString path =
            "/org/freedesktop/portal/desktop/request/" + sender + '/' + options.value("handle_token").toString();
        bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        // The user answers later than the call returns.
        QDBusMessage response = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
        response << code << QVariantMap{{"uris", QStringList{uri}}};
        bus.send(response);
        return true;
    }
};

class FolderPortal : public testing::Test {
protected:
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            GTEST_SKIP() << "no dbus-daemon";
        // Without forking, the daemon stays a child that `TearDown` can kill. It prints its
        // address to standard output, where the next lines read it.
        m_daemon.start(daemon, {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(m_daemon.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_client = QDBusConnection::connectToBus(address, "folder-portal-client");
        m_desktop = QDBusConnection::connectToBus(address, "folder-portal-desktop");
        ASSERT_TRUE(m_client.isConnected());
        m_chooser = std::make_unique<FakeChooser>();
    }

    void TearDown() override
    {
        // Connections are kept by name for the whole process, so they must be dropped before the
        // next test reuses the names.
        QDBusConnection::disconnectFromBus("folder-portal-client");
        QDBusConnection::disconnectFromBus("folder-portal-desktop");
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    void offerPortal()
    {
        ASSERT_TRUE(m_desktop.registerService("org.freedesktop.portal.Desktop"));
        ASSERT_TRUE(m_desktop.registerVirtualObject("/org/freedesktop/portal/desktop", m_chooser.get()));
    }

    FolderChoice ask(const QString& start = "/home/ana/Desktop")
    {
        // The callback writes here by reference and reports a second answer as a failure.
        std::optional<FolderChoice> choice;
        askPortalForFolder(m_client, "Escolha", start, [&](const FolderChoice& answer) {
            EXPECT_FALSE(choice.has_value()) << "a second answer";
            choice = answer;
        });
        // The answer must come through the event loop, never from within the call itself, even
        // when there is no portal.
        EXPECT_FALSE(choice.has_value()) << "it waited";
        for (QDeadlineTimer deadline(5000); !choice && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return choice.value_or(FolderChoice{FolderChoice::Cancelled, "no answer"});
    }

    QProcess m_daemon;
    // The type has no default constructor, so both start as placeholders that `SetUp` replaces.
    QDBusConnection m_client{""};
    QDBusConnection m_desktop{""};
    std::unique_ptr<FakeChooser> m_chooser;
};

TEST_F(FolderPortal, AsksForAFolderAndHearsTheChoice)
{
    offerPortal();
    // The address is percent-encoded UTF-8: "%20" is a space and "%C3%A9" is "é", so the decoded
    // path is compared below.
    m_chooser->uri = "file:///home/ana/Extratos%20de%20Jos%C3%A9";
    const FolderChoice choice = ask("/home/ana/Área de trabalho");
    EXPECT_EQ(choice.outcome, FolderChoice::Chosen);
    EXPECT_EQ(choice.folder, "/home/ana/Extratos de José");
    EXPECT_EQ(m_chooser->title, "Escolha");
    EXPECT_TRUE(m_chooser->options.value("directory").toBool());
    // The portal takes this folder as bytes with a closing NUL, not as a string.
    EXPECT_EQ(m_chooser->options.value("current_folder").toByteArray(),
              QString("/home/ana/Área de trabalho").toUtf8() + '\0');
}

// One chooser serves all three requests, with its fields changed between them.
TEST_F(FolderPortal, TellsACancelFromAFailure)
{
    offerPortal();
    m_chooser->code = 1;
    EXPECT_EQ(ask().outcome, FolderChoice::Cancelled);
    m_chooser->code = 2;
    EXPECT_EQ(ask().outcome, FolderChoice::Failed);
    // A choice that is no local folder cannot be written to.
    m_chooser->code = 0;
    m_chooser->uri = "https://example.org/folder";
    EXPECT_EQ(ask().outcome, FolderChoice::Failed);
}

TEST_F(FolderPortal, WithoutAPortalSaysSo)
{
    // First the bus works but nobody owns the portal's name; then the client has no connection at
    // all. Both must give the same outcome.
    EXPECT_EQ(ask().outcome, FolderChoice::Unavailable);
    QDBusConnection::disconnectFromBus("folder-portal-client");
    m_client = QDBusConnection("folder-portal-client");
    EXPECT_EQ(ask().outcome, FolderChoice::Unavailable);
}

} // namespace
} // namespace velmo
