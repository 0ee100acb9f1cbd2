#pragma once

#include "game_pokeinfo/tag_looks.h"

#include <QFont>
#include <QHash>
#include <QImage>

namespace velmo {
class Resources;
}

namespace velmo::pokeinfo {

/// Paints the lines of tags. One with nothing in it is a null picture.
class TagPainter {
public:
    static constexpr int BarHeight = 5;

    /// Takes its icons from `folder`, the module's.
    TagPainter(const Resources& resources, const QString& folder, qreal pixelRatio)
        : m_resources(resources), m_folder(folder), m_pixelRatio(pixelRatio)
    {}

    QImage word(const QString& text, Color color) const;
    /// A word on a plate that sets off its colour, whatever the ground is.
    QImage nameplate(const QString& text, Color color) const;
    QImage nameLine(const PokemonLook& look);
    QImage typeLine(const PokemonLook& look, const PokemonGenes& genes);
    QImage bar(int width, int healthPercent, Color color) const;

private:
    QImage canvas(int width, int height) const;
    QImage row(std::vector<QImage> pieces, int spacing) const;
    QImage chip(const QString& text, int height, Color plate, Color ink, int fontSize = 9) const;
    QImage icon(const QString& name, int side);
    QImage stars(const PokemonGenes& genes);

    const Resources& m_resources;
    QString m_folder;
    qreal m_pixelRatio;
    QHash<QString, QImage> m_icons;
};

} // namespace velmo::pokeinfo
