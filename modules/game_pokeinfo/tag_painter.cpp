#include "game_pokeinfo/tag_painter.h"

#include "engine/core/resources.h"

#include <QFontMetrics>
#include <QPainter>

namespace velmo::pokeinfo {
namespace {

constexpr int CHIP_HEIGHT = 15;
constexpr int LevelHeight = 13;
constexpr int WordHeight = 15;
constexpr int IconSide = 13;
constexpr int StarSide = 11;
constexpr int Spacing = 3;
/// The server's texts may be of any length.
constexpr int WidestText = 320;

constexpr Color LEVEL_COLOR = Color::rgb(0x1a1200);
constexpr Color LEVEL_BG = Color::rgb(0xf2c400);
constexpr Color BOOST_COLOR = Color::rgb(0xffd84a);

QFont boldFont(int pixels)
{
    QFont font("Inter");
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

int textWidth(const QFont& font, const QString& text)
{
    return std::min(QFontMetrics(font).horizontalAdvance(text), WidestText);
}

QSize sizeOf(const QImage& image)
{
    return image.deviceIndependentSize().toSize();
}

} // namespace

QImage TagPainter::canvas(int width, int height) const
{
    QImage image(QSize(width, height) * m_pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_pixelRatio);
    image.fill(Qt::transparent);
    return image;
}

QImage TagPainter::word(const QString& text, Color color) const
{
    if (text.isEmpty())
        return {};
    const QFont font = boldFont(11);
    const QPoint baseline(1, 11);
    QImage image = canvas(textWidth(font, text) + 2, WordHeight);
    QPainter painter(&image);
    painter.setFont(font);
    for (const QPoint outline : {QPoint(-1, 0), {1, 0}, {0, -1}, {0, 1}})
        painter.drawText(baseline + outline, text);
    painter.setPen(color.toQColor());
    painter.drawText(baseline, text);
    painter.end();
    return image;
}

QImage TagPainter::nameplate(const QString& text, Color color) const
{
    const bool isDarkInk = qGray(color.toQColor().rgb()) < 80;
    return chip(text, WordHeight - 1, Color::rgb(isDarkInk ? 0xf4ece6 : 0x0a0f18), color, 11);
}

QImage TagPainter::chip(const QString& text, int height, Color plate, Color ink, int fontSize) const
{
    if (text.isEmpty())
        return {};
    const QFont font = boldFont(fontSize);
    const QRect box(0, 0, textWidth(font, text) + 10, height);
    QImage image = canvas(box.width(), height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate.toQColor());
    painter.drawRoundedRect(box, height / 2.0, height / 2.0);
    painter.setFont(font);
    painter.setPen(ink.toQColor());
    painter.drawText(box, Qt::AlignCenter, text);
    painter.end();
    return image;
}

QImage TagPainter::icon(const QString& name, int side)
{
    if (!name.isEmpty() && !m_icons.contains(name)) {
        const QImage file(m_resources.resolvePicture(picturePath(m_folder + "/images", name)));
        m_icons[name] = file.scaled(QSize(side, side) * m_pixelRatio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_icons[name].setDevicePixelRatio(m_pixelRatio);
    }
    return m_icons.value(name);
}

QImage TagPainter::row(std::vector<QImage> pieces, int spacing) const
{
    std::erase_if(pieces, [](const QImage& piece) { return piece.isNull(); });
    if (pieces.empty())
        return {};
    QSize size(-spacing, 0);
    for (const QImage& piece : pieces)
        size = {size.width() + spacing + sizeOf(piece).width(), std::max(size.height(), sizeOf(piece).height())};

    QImage image = canvas(size.width(), size.height());
    QPainter painter(&image);
    int left = 0;
    for (const QImage& piece : pieces) {
        painter.drawImage(left, (size.height() - sizeOf(piece).height()) / 2, piece);
        left += sizeOf(piece).width() + spacing;
    }
    painter.end();
    return image;
}

QImage TagPainter::stars(const PokemonGenes& genes)
{
    std::vector<QImage> marks;
    for (int star = 1; genes.isRated() && star <= 5; ++star)
        marks.push_back(icon(star > genes.stars ? "star_off" : genes.isPerfect() ? "star_perfect" : "star", StarSide));
    return row(marks, 0);
}

QImage TagPainter::nameLine(const PokemonLook& look)
{
    return row({icon(look.groupIcon, IconSide), icon(look.genderIcon, IconSide), word(look.name, look.nameColor),
                chip(look.level, LevelHeight, LEVEL_BG, LEVEL_COLOR), word(look.boost, BOOST_COLOR),
                look.exclusive ? icon("exclusive", IconSide) : QImage()},
               Spacing);
}

QImage TagPainter::typeLine(const PokemonLook& look, const PokemonGenes& genes)
{
    std::vector<QImage> pieces;
    for (const TypeChip& type : look.chips)
        pieces.push_back(chip(type.label(), CHIP_HEIGHT, type.color, type.textColor()));
    pieces.push_back(stars(genes));
    return row(pieces, Spacing);
}

QImage TagPainter::bar(int width, int healthPercent, Color color) const
{
    QImage image = canvas(width, BarHeight);
    image.fill(QColor(0x0a0f18));
    QPainter(&image).fillRect(1, 1, (width - 2) * std::min(healthPercent, 100) / 100, BarHeight - 2, color.toQColor());
    return image;
}

} // namespace velmo::pokeinfo
