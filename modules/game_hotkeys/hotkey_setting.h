#pragma once

#include "engine/world/thing.h"

#include <QJsonObject>

#include <map>
#include <optional>

namespace velmo::hotkeys {

/// The numbers are those of the stored form, in which plain use is left out.
enum class UseType { Plain, OnSelf, OnTarget, WithCrosshair, OnSummon };

/// What a key combination does: it uses an item or, without one, says a text.
struct HotkeySetting {
    bool autoSend = false;
    std::optional<int> itemId;
    /// A fluid kind, or `Item::AnySubType`.
    std::optional<int> subType;
    UseType useType = UseType::Plain;
    QString value;

    static HotkeySetting forItem(const Item& item);
    static HotkeySetting read(const QJsonObject& stored);
    QJsonObject write() const;

    bool isEmpty() const { return !itemId && value.isEmpty(); }
    /// An item that is nowhere in the world; null for a text.
    ItemPtr makeItem(const Things& things) const;
};

/// Shorter combinations first, so that "F9" comes before "F10".
struct ComboOrder {
    bool operator()(const QString& a, const QString& b) const
    {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

/// By key combination.
using HotkeyList = std::map<QString, HotkeySetting, ComboOrder>;

} // namespace velmo::hotkeys
