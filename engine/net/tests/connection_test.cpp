/*
 * Runs connections and HTTP requests against a local server socket. Two clocks are at work: socket
 * traffic moves while eventually() runs the Qt event loop in real time, but the timeouts under
 * test move when a test advances the manual scheduler. The fixture's client records received
 * strings and the last error code, which the tests read after waiting.
 */
#include "engine/net/connection.h"
#include "engine/net/http.h"
#include "tools/testing/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace velmo {
namespace {

// Polls the event loop for up to ten real seconds. The final call still counts a condition that
// came true just at the deadline.
bool eventually(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(10s); !condition() && !deadline.hasExpired();)
        QCoreApplication::processEvents();
    return condition();
}

class Network : public testing::Test {
protected:
    // Without a port the system picks a free one, which serverPort() then tells.
    Network() { listener.listen(QHostAddress::LocalHost); }

    QTcpSocket* accept()
    {
        EXPECT_TRUE(eventually([&] { return listener.hasPendingConnections(); }));
        return listener.nextPendingConnection();
    }

    QTcpSocket* connectClient()
    {
        // Clears what an earlier connection left, so that awaitError() waits for a new failure.
        error = 0;
        client->open("127.0.0.1", listener.serverPort());
        EXPECT_TRUE(eventually([&] { return client->isConnected(); }));
        return accept();
    }

    int awaitError()
    {
        eventually([&] { return error != 0; });
        return error;
    }

    Scheduler scheduler{Scheduler::Time::Manual};
    QTcpServer listener;
    QStringList received;
    int error = 0;
    // Declared last, it is destroyed first, while the scheduler and the fields its handlers write
    // still exist.
    std::unique_ptr<Connection> client = std::make_unique<Connection>(
        scheduler, Connection::Handlers{.received =
                                            [this](MessageReader& message) {
                                                received << message.string();
                                                if (received.back() == u"destroy")
                                                    client.reset();
                                            },
                                        .failed = [this](NetworkError code, bool) { error = code; }});
};

TEST_F(Network, WhatWasSentBeforeClosingArrivesBeforeTheError)
{
    Connection server(scheduler, {});
    server.adopt(connectClient());
    EXPECT_TRUE(Connection::allQuiet());
    // With its 4-byte count this stays below the frame limit of 1,048,576 bytes.
    const QString large(900'000, u'x');
    server.send(MessageWriter().string(large).data());
    EXPECT_FALSE(Connection::allQuiet());
    server.send(MessageWriter().string("last").data());
    server.close();

    EXPECT_EQ(awaitError(), ConnectionClosed);
    EXPECT_TRUE(received == QStringList({large, "last"}));
    EXPECT_TRUE(Connection::allQuiet());
}

TEST_F(Network, AHandlerMayDestroyItsConnection)
{
    const Framing framing;
    // Both frames go out together, so the second may already be waiting when the first destroys
    // the client. It has no valid string count and would be a damaged message, so an error of 0
    // shows that it was dropped.
    connectClient()->write(framing.pack(MessageWriter().string("destroy").data()) + framing.pack("unread"));
    EXPECT_TRUE(eventually([&] { return !client; }));
    EXPECT_EQ(error, 0);
}

TEST_F(Network, EachFailureHasItsCode)
{
    // One byte is too short for the count of a string.
    connectClient()->write(Framing().pack("\x09"));
    EXPECT_EQ(awaitError(), DamagedMessage);

    QTcpSocket* peer = connectClient();
    scheduler.advance(20s);
    peer->write(Framing().pack(MessageWriter().string("alive").data()));
    EXPECT_TRUE(eventually([&] { return !received.isEmpty(); }));
    // This is 49 seconds after connecting but 29 after the last message; the next second completes
    // 30 of silence.
    scheduler.advance(29s);
    EXPECT_EQ(error, 0);
    scheduler.advance(1s);
    EXPECT_EQ(std::exchange(error, 0), ConnectionTimedOut);

    // Read before closing, since a closed listener reports port 0.
    const quint16 port = listener.serverPort();
    listener.close();
    client->open("127.0.0.1", port);
    EXPECT_EQ(awaitError(), ConnectionRefused);
}

TEST_F(Network, AnHttpRequestEndsOnceOrNotAtAll)
{
    Http http(scheduler);
    std::vector<HttpReply> replies;
    const auto get = [&] {
        return http.get(format("http://127.0.0.1:%d/", listener.serverPort()), 10s,
                        [&](const HttpReply& reply) { replies.push_back(reply); });
    };
    for (const QByteArray& body : {QByteArray("hello"), QByteArray(Http::MaxBodySize + 1, 'x')}) {
        const Subscription request = get();
        QTcpSocket* peer = accept();
        EXPECT_TRUE(eventually([&] { return peer->bytesAvailable() > 0; }));
        peer->write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        EXPECT_TRUE(eventually([&] { return http.pendingCount() == 0; }));
    }
    // Only this one is left to time out; the cancelled one must add no reply to the two from the
    // loop.
    const Subscription unanswered = get();
    get().cancel();
    EXPECT_EQ(http.pendingCount(), 1);
    scheduler.advance(10s);

    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].body, "hello");
    EXPECT_EQ(replies[1].error, "The answer is too long");
    EXPECT_EQ(replies[2].error, "Timed out");
}

} // namespace
} // namespace velmo
