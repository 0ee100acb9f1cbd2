#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"

#include <array>

namespace velmo::profissoes {

struct ProfessionInfo {
    QString key;
    QString name;
    Color color;
    QString icon;
    QString desc;
    QString lines;

    /// In the order of the chooser's cards.
    static const std::array<ProfessionInfo, 4>& all();
    /// An unknown key stands for itself, in grey and without an icon.
    static ProfessionInfo of(const QString& key);

    bool isKnown() const { return !icon.isEmpty(); }
};

struct ProfessionSlot {
    QString key = "none";
    qint64 level = 0;
    qint64 exp = 0;
    qint64 expNeeded = 1;

    bool isHeld() const { return !key.isEmpty() && key != u"none"; }
};

/// The player's two professions.
struct Career {
    ProfessionSlot primary;
    ProfessionSlot secondary;
    qint64 maxLevel = 250;
    bool secUnlocked = false;
    qint64 changeCost = 500;
    qint64 ruderevuv = 0;

    void readState(const Record& record);

    bool hasProfession() const { return primary.isHeld() || secondary.isHeld(); }
    /// A profession that the player does not hold goes by the primary level.
    qint64 levelFor(const QString& key) const;
};

} // namespace velmo::profissoes
