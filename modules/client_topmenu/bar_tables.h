#pragma once

#include <QStringList>

#include <vector>

namespace velmo::topmenu {

inline constexpr auto LeftPlace = "left";
inline constexpr auto RightPlace = "right";

/// One place for a game button.
struct Slot {
    /// `LeftPlace`, `RightPlace` or a category's id.
    QString place;
    QString label;
    /// In order of preference.
    QStringList ids;
    /// Failing those, it takes a button whose id or tooltip holds one of the words and none of `exclude`.
    QStringList words;
    QStringList exclude;
};

struct Category {
    QString id;
    QString name;
    QStringList icons;
};

/// From left to right.
const std::vector<Slot>& layout();
const std::vector<Category>& categories();

/// The bar's own picture of that name.
QString iconPath(const QString& name);
/// The name of the bar's own picture for a button, which may not exist.
QString velmoIcon(const QString& id, const QString& path);

bool isHiddenButton(const QString& id, const QString& description, const QString& icon);
/// In any letter case.
bool containsAny(const QString& text, const QStringList& words);

} // namespace velmo::topmenu
