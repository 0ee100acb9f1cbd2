#pragma once

#include "game_hotkeys/hotkey_setting.h"

#include <QPoint>

#include <array>

namespace velmo::velmohotbar {

struct UseMode {
    const char* key;
    hotkeys::UseType useType;
    const char* letter;
    const char* text;
};

/// In the menu's order.
inline constexpr std::array<UseMode, 5> UseModes{{
    {"auto", hotkeys::UseType::Plain, "", "Usar (mira se precisar)"},
    {"summon", hotkeys::UseType::OnSummon, "P", "Usar no meu Pokemon"},
    {"self", hotkeys::UseType::OnSelf, "V", "Usar em mim"},
    {"target", hotkeys::UseType::OnTarget, "A", "Usar no alvo"},
    {"crosshair", hotkeys::UseType::WithCrosshair, "M", "Usar com mira"},
}};

const UseMode& modeOf(hotkeys::UseType useType);

struct BarOptions {
    bool vertical = false;
    bool hidden = false;
    bool locked = false;
    bool showAll = true;
    std::optional<QPoint> position;

    /// A side that is neither word keeps the one that `current` has.
    static BarOptions read(const QJsonObject& stored, const BarOptions& current);
    QJsonObject write() const;
};

/// "Shift+F1" is "S+F1".
QString shortCombo(QString combo);
/// The beginning of the last word: "#s m1" is "m1".
QString shortText(const QString& text);

/// The server's "id:count" pairs, whatever stands between them.
std::map<qint64, qint64> readCounts(const QString& text);
/// The items of the older bar, "id:subType:mode;...", under the keys that they move to.
hotkeys::HotkeyList readOlderBar(const QString& text);

} // namespace velmo::velmohotbar
