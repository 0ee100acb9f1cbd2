#pragma once

#include "engine/core/record.h"

#include <optional>
#include <vector>

namespace velmo::heldfusion {

/// One kind of held item that the player carries, and what fusing it gives.
struct HeldKind {
    QString id;
    int itemId = 0;
    QString name;
    qint64 count = 0;
    qint64 tier = 1;
    QString category;
    bool atTop = false;
    int nextItemId = 0;
    QString nextName;
    qint64 price = 0;
};

/// The server's list of the player's helds, with the balance that pays for the fusions.
struct FusionList {
    qint64 balance = 0;
    qint64 needed = 3;
    std::vector<HeldKind> kinds;

    /// Nothing unless the message begins "HF|".
    static std::optional<FusionList> read(const Message& message);

    /// How often the kind can be fused with the helds carried and the balance.
    qint64 times(const HeldKind& kind) const;
};

} // namespace velmo::heldfusion
