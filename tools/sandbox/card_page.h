#pragma once

#include "tools/sandbox/catalog.h"

#include <QTcpServer>

namespace velmo::sandbox {

/// The web site's page of character cards.
class CardPage {
public:
    CardPage(const Catalog& catalog, quint16 port);

    quint16 port() const { return m_server.serverPort(); }

private:
    QByteArray respond(const QByteArray& head) const;

    const Catalog& m_catalog;
    QTcpServer m_server;
};

} // namespace velmo::sandbox
