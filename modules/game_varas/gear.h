#pragma once

#include "engine/core/record.h"

#include <optional>
#include <vector>

namespace velmo::varas {

/// The bait loaded into the rod in use.
struct Bait {
    int clientId = 0;
    QString name = "?";
    qint64 count = 0;
    qint64 rarity = 0;
    qint64 tera = 0;
    QString desc;
    /// In tenths of a percent.
    qint64 shiny = 0;
    /// In percent.
    qint64 mega = 0;

    /// "Raridade +2   Shiny 2%", or "Sem bonus".
    QString bonusLine() const;
    QString title() const { return format("%s x%d", name, count); }
    QString description() const { return desc.isEmpty() ? "Cada pesca consome 1 isca." : desc; }
};

/// What the server last said of the gear; a message without the header changes nothing.
struct Gear {
    bool requireBait = false;
    qint64 maxBait = 0;
    std::optional<QString> rodName;
    std::optional<Bait> bait;

    static Gear read(const Message& message);

    /// The text under the slots while no bait is loaded.
    QString baitlessDescription() const;
};

} // namespace velmo::varas
