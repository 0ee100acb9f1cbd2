/*
 * Answers HTTP requests for character cards. Each connection is read until its headers are
 * complete, gets one response from respond() and is closed; the roster supplies the facts, and the
 * catalog turns the name of a look into its number.
 */
#include "tools/sandbox/card_page.h"

#include "engine/core/record.h"
#include "tools/sandbox/account.h"
#include "tools/sandbox/listener.h"

#include <QTcpSocket>
#include <QUrlQuery>

namespace velmo::sandbox {
namespace {

constexpr qint64 MaxRequestSize = 16 << 10;

QByteArray response(const QByteArray& status, const QByteArray& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

CardPage::CardPage(const Catalog& catalog, quint16 port) : m_catalog(catalog)
{
    listenOnLoopback(m_server, port, [this](QTcpSocket* socket) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // Peeking leaves the bytes in the socket, so a request that comes in pieces is
            // examined from its start each time. At 16 KiB it is answered even if the headers have
            // not ended.
            const QByteArray head = socket->peek(MaxRequestSize);
            if (!head.contains("\r\n\r\n") && head.size() < MaxRequestSize)
                return;
            socket->write(respond(socket->readAll()));
            socket->disconnectFromHost();
        });
    });
}

QByteArray CardPage::respond(const QByteArray& head) const
{
    // The second word of the request line is the target; without one the URL is empty and the
    // answer is 404.
    const QUrl url = QUrl::fromEncoded(head.split(' ').value(1));
    if (!head.startsWith("GET ") || url.path() != u"/velmo_api/chars.php")
        return response("404 Not Found", {});
    QString body;
    for (const QString& name : QUrlQuery(url).queryItemValue("names", QUrl::FullyDecoded).split(u',')) {
        // An unknown name adds no line, so the reply can have fewer lines than names were asked
        // for.
        if (const Character* found = findCharacter(name)) {
            const Outfit& outfit = found->outfit;
            body += request(found->name, found->level, m_catalog.id(ThingCategory::Creature, found->look), outfit.head,
                            outfit.body, outfit.legs, outfit.feet, outfit.addons, found->profession, found->clan)
                    + u'\n';
        }
    }
    return response("200 OK", body.toUtf8());
}

} // namespace velmo::sandbox
