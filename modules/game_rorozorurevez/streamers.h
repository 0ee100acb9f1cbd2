#pragma once

#include "engine/core/record.h"

#include <QHash>

#include <optional>
#include <utility>
#include <vector>

namespace velmo::rorozorurevez {

/// Who streams, by the exact name, and whether each is live: "ana:1;bob:0".
QHash<QString, bool> readNames(const QString& field);

/// What the panel shows of the player's own streaming; it exists only while the server says the player streams.
struct Panel {
    bool live = false;
    QString link;
    qint64 minutes = 0;
    qint64 draws = 0;
    /// Seconds until the lure may be used again.
    qint64 lure = 0;
    qint64 refs = 0;
    qint64 points = 0;
    /// Key and label, in the server's order.
    std::vector<std::pair<QString, QString>> prizes;
    QStringList towns;
    QStringList emotes;
    qint64 every = 30;
    qint64 aexp = 10;
    qint64 acatch = 10;

    /// From an "ME" record; nothing when it says the player does not stream.
    static std::optional<Panel> read(const Record& record);

    QString stats() const;
    /// "1h 2min", or empty while the lure is ready.
    QString lureWait() const;
    QString drawTitle() const;
    QString tips() const;
};

} // namespace velmo::rorozorurevez
