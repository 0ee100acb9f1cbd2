/*
 * Turns creatures, speeches and rising texts into quads that are drawn over the map. addOverlay
 * runs one Overlay object over them in a fixed order: the creatures go first, because their names
 * fill m_taken, and each speech is then moved up until it is clear of everything in that list.
 * Rising texts neither read nor extend it. Along the way nextChange gathers the earliest time at
 * which the result would look different, and it stays at Millis::max() when nothing blinks or
 * moves.
 */
#include "engine/render/overlay.h"

#include "engine/render/looks.h"
#include "engine/render/pictures.h"
#include "engine/render/shaders.h"
#include "engine/world/local_player.h"

namespace velmo {
namespace {

constexpr QSize BarSize{32, 5};
constexpr QSize TagSize{90, 32};
constexpr QRgb BarFrame = 0xff0a0f18;
constexpr QRgb ManaColor = 0xff3f8cff;
constexpr QRgb NpcColor = 0xff66ccff;
constexpr QRgb White = 0xffffffff;

class Overlay {
public:
    Overlay(const SceneInput& input, Quads& quads) : m_in(input), m_view(input.projection), m_quads(quads) {}

    /// See `Scene::nextChange`.
    Millis nextChange = Millis::max();

    void addInformation(const Creature& creature, QPoint head)
    {
        const QRgb color = healthColor(creature.healthPercent).rgb();
        // The bar's place is worked out even if no bar is drawn, since the name and the marks are
        // placed from it. At a pixel ratio of 1 and a head at y 100, its centre is at 93 and it
        // covers rows 91 to 95.
        QRect bar({}, BarSize * m_view.pixelRatio);
        bar.moveCenter(head - QPoint(0, scaled(7)));
        const bool hidden = creature.decoration.informationHidden;

        if (m_in.options.healthBars && !hidden) {
            addBar(bar, creature.healthPercent / 100.0, color);
            if (m_in.options.manaBar && creature.isLocalPlayer())
                addManaBar(bar, static_cast<const LocalPlayer&>(creature).stats);
        }
        if (m_in.options.names && !hidden && !creature.name.isEmpty()) {
            const Picture& name = m_in.pictures.text(creature.name);
            const QRect place = above({head.x(), bar.top()}, name);
            m_taken.push_back(place);
            m_quads.push_back(
                {&name, place, creature.isNpc() ? NpcColor : color, m_in.shaders.find(creature.decoration.nameShader)});
        } else if (!hidden && !creature.name.isEmpty()) {
            // The name is drawn over the map by others, as a tag of about this size above the head.
            QRect tag({}, TagSize * m_view.pixelRatio);
            tag.moveCenter(head - QPoint(0, tag.height() / 2));
            m_taken.push_back(tag);
        }
        // The marks are added even where informationHidden left out the bars and the name.
        addMarks(creature, {bar.right() + scaled(3), bar.top()});
    }

    void addSpeech(const StaticText& speech)
    {
        const Picture& text =
            m_in.pictures.text(speech.heading.isEmpty() ? speech.text : speech.heading + '\n' + speech.text);
        const QPoint corner = m_view.corner(speech.position);
        // Without this check, above would pull the speech of a tile out of view back to the edge
        // of the view.
        if (!m_view.viewport.intersects({corner, QSize(1, 1) * m_view.tileSize}))
            return;
        const QPoint bottom = corner + QPoint(m_view.tileSize / 2, -m_view.pixels(6) - scaled(24));
        QRect rect = above(bottom, text);
        // Speakers who stand close together would write over each other and over the names, so a later speech
        // goes above, with a little room between them.
        const int room = scaled(3);
        // Moving clear of one rectangle can run into another that was already passed, so the list
        // is gone through until nothing moves. With an earlier top at 100 and a room of 3, the new
        // bottom is 96, just outside the widened rectangle. The speech only ever moves up, so the
        // loop ends.
        for (bool lifted = true; lifted;) {
            lifted = false;
            for (const QRect& earlier : m_taken) {
                if (rect.intersects(earlier.adjusted(0, -room, 0, room))) {
                    rect.moveBottom(earlier.top() - room - 1);
                    lifted = true;
                }
            }
        }
        m_taken.push_back(rect);
        m_quads.push_back({&text, rect, speech.color.rgb()});
    }

    void addRisingText(const AnimatedText& rising)
    {
        const qreal done = progress(rising, m_in.now);
        const Picture& text = m_in.pictures.text(rising.text);
        QRect rect = text.image.rect();
        // The centre climbs from 10 map pixels below the tile's top edge to 26 above it. The text
        // stays at its full alpha for the first three quarters, then fades: at 0.9 done, the
        // factor is 4 * 0.1 = 0.4.
        rect.moveCenter(m_view.corner(rising.position) + QPoint(m_view.tileSize / 2, m_view.pixels(10 - 36 * done)));
        QColor color = rising.color;
        color.setAlphaF(float(std::min(1.0, 4 * (1 - done))));
        m_quads.push_back({&text, rect, color.rgba()});
    }

private:
    int scaled(int pixels) const { return qRound(pixels * m_view.pixelRatio); }

    /// Centred over a point, but kept in view.
    QRect above(QPoint point, const Picture& picture) const
    {
        const QSize size = picture.image.size();
        const QRect& bounds = m_view.viewport;
        // The left edge is limited last, so it wins when the picture is wider than the view. In a
        // view from 0 that is 100 wide, a 40 wide picture over x 95 would start at 75 and is moved
        // to 60.
        const int x = std::min(point.x() - size.width() / 2, bounds.x() + bounds.width() - size.width());
        return {QPoint(std::max(x, bounds.x()), std::max(point.y() - size.height(), bounds.y())), size};
    }

    void addBar(QRect frame, qreal ratio, QRgb color)
    {
        addFill(m_quads, frame, BarFrame);
        // The fill lies inside a border of one scaled pixel: of a bar 32 wide at a ratio of 1, 30
        // can be filled, and half health fills 15.
        QRect fill = frame.adjusted(scaled(1), scaled(1), -scaled(1), -scaled(1));
        fill.setWidth(qRound(fill.width() * std::clamp(ratio, 0.0, 1.0)));
        addFill(m_quads, fill, color);
    }

    void addManaBar(QRect healthBar, const PlayerStats& stats)
    {
        // A maximum of zero would be divided by. The mana bar overlaps the health bar by one
        // border, so the two share a line.
        if (stats.maxMana > 0)
            addBar(healthBar.translated(0, healthBar.height() - scaled(1)), qreal(stats.mana) / stats.maxMana,
                   ManaColor);
    }

    void addMarks(const Creature& creature, QPoint corner)
    {
        const CreatureDecoration& marks = creature.decoration;
        // The corner moves on only past a picture that exists, so a missing one leaves no gap.
        const auto place = [&](const Picture& picture) {
            if (picture.isNull())
                return;
            m_quads.push_back({&picture, QRect(corner, picture.image.size()), White});
            corner.rx() += picture.image.width() + scaled(1);
        };
        const auto mark = [&](const QString& path, QRect clip = {}) {
            if (!path.isEmpty())
                place(m_in.pictures.icon(path, clip));
        };
        // A mark that has been taken away leaves its last picture behind.
        if (creature.skull != 0)
            mark(marks.skullPicture);
        if (creature.emblem != 0)
            mark(marks.emblemPicture);
        if (creature.kind == CreatureType::SummonOwn || creature.kind == CreatureType::SummonOther)
            mark(marks.typePicture);
        if (creature.icon != 0)
            mark(marks.iconPicture);
        mark(marks.iconsPicture, marks.iconsClip);
        if (!marks.iconsPicture.isEmpty() && marks.iconsCount > 0)
            place(m_in.pictures.text(QString::number(marks.iconsCount)));
        // It comes last, so that nothing shifts as it blinks.
        if (creature.shield != 0 && marks.shieldBlinks)
            nextChange = std::min(nextChange, m_in.now + 500ms - m_in.now % 500ms);
        // The shield shows in the first half of each second. At 1300 ms it is visible and the next
        // change is at 1500; at exactly 1500 it is hidden and the next is at 2000.
        if (creature.shield != 0 && (!marks.shieldBlinks || m_in.now % 1000ms < 500ms))
            mark(marks.shieldPicture);
    }

    const SceneInput& m_in;
    const Projection& m_view;
    Quads& m_quads;
    /// The names and the speeches placed so far.
    std::vector<QRect> m_taken;
};

} // namespace

QColor healthColor(int percent)
{
    // The bounds are exclusive and run downwards, so the first match wins: 93 is the full green,
    // 92 falls in the next band, and 8 or less gets the dark red below.
    constexpr std::pair<int, QRgb> bands[] = {{92, 0x5fd35f}, {60, 0x9bd35f}, {30, 0xf2c400}, {8, 0xe04848}};
    for (const auto& [above, color] : bands) {
        if (percent > above)
            return color;
    }
    return 0xb02828;
}

Millis addOverlay(const SceneInput& input, std::span<const NameAnchor> creatures, FloorRange floors, Quads& quads)
{
    Overlay overlay(input, quads);
    for (const NameAnchor& anchor : creatures)
        overlay.addInformation(*anchor.creature, anchor.point);
    if (!input.options.texts)
        return overlay.nextChange;
    // A higher floor has a smaller z, so the highest floor is the lower bound.
    const auto isSeen = [&](Position position) { return position.z >= floors.highest && position.z <= floors.lowest; };
    for (const StaticText& speech : input.map.staticTexts()) {
        if (isSeen(speech.position))
            overlay.addSpeech(speech);
    }
    for (const AnimatedText& rising : input.map.animatedTexts()) {
        if (rising.position.z == input.projection.camera.z) {
            overlay.addRisingText(rising);
            // A rising text moves all the time, so the overlay is out of date at once.
            overlay.nextChange = input.now;
        }
    }
    return overlay.nextChange;
}

} // namespace velmo
