#pragma once

#include "engine/core/color.h"

#include <QHash>
#include <QStringList>

#include <map>

namespace velmo {
class Resources;
class Widget;
} // namespace velmo

namespace velmo::pokemonmoves {

struct MoveIcon {
    QString type;
    QString background;
    QString glyph;
    QString glyphName;
    Color glyphColor;
    /// A hand-made picture that stands for both background and glyph; usually empty.
    QString custom;

    /// For those who can show only one picture.
    const QString& path() const { return custom.isEmpty() ? background : custom; }
    /// Puts the background on one picture and the glyph on a `TintedPicture` over it.
    void draw(const Widget& picture, const Widget& glyphPicture) const;
};

/// Finds a move's type and glyph from its name, once for each name.
class MoveIcons {
public:
    /// Reads its tables and pictures from `folder`, the module's.
    MoveIcons(const Resources& resources, const QString& folder);

    /// Type keys by the move's name in lower case.
    const QHash<QString, QString>& types() const { return m_types; }
    const MoveIcon& icon(const QString& moveName);

private:
    struct Rule {
        QString glyph;
        /// For a move that has no known type.
        QString type;
        QStringList names;
        QStringList words;
        QStringList beginnings;
        QStringList phrases;

        bool matches(const QString& name, const QStringList& nameWords) const;
    };

    QString inFolder(const QString& path) const { return m_folder + u'/' + path; }
    const Rule* firstRule(const QString& name) const;
    MoveIcon resolve(const QString& name) const;

    const Resources& m_resources;
    QString m_folder;
    QHash<QString, QString> m_types;
    QHash<QString, QString> m_defaultGlyphs;
    std::vector<Rule> m_rules;
    std::map<QString, MoveIcon> m_cache;
};

} // namespace velmo::pokemonmoves
