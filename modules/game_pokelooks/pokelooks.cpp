/*
 * Shows creature sprites in place of portrait pictures. The wrapped image setter sends each path
 * through `hookedSet`, which takes the species from the path, asks `lookOf` for a look, and shows
 * or hides a sprite inside the widget. Looks from the server's "L" messages go before the list in
 * species.json, which a worker thread reads and the first lookup that needs it collects.
 */
#include "game_pokelooks/pokelooks.h"

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/ui/creature_widget.h"
#include "gamelib/pokemon_look.h"
#include "gamelib/portrait.h"

#include <QRegularExpression>

VELMO_MODULE(game_pokelooks, velmo::pokelooks::PokeLooks)

namespace velmo::pokelooks {
namespace {

constexpr int OPCODE = 127;
constexpr int MaxReports = 30;

/// Kept with a widget that has shown a sprite.
struct Sprite {
    // Its presence on a widget marks that the sprite child exists, so one is created once and then
    // reused.
    CreatureWidget velmoLook;
};

using Looks = QHash<QString, Outfit>;

// Runs on a worker thread, so it works from its argument and locals alone. Without readable JSON
// the list is empty, and a repeated name keeps its last row.
Looks readLooks(const QString& file)
{
    Looks looks;
    const QJsonObject manifest = files::readJson(file).value_or(QJsonObject());
    for (const QJsonValue row : manifest["species"].toArray()) {
        const QString name = row[u"name"].toString();
        const Outfit look{.type = quint16(row[u"look"].toInt()), .head = 113, .body = 57, .legs = 95, .feet = 113};
        looks.insert(name, look);
        // Some windows name the picture as a file may be named, with "_" for a ":", as in "type_ null".
        if (const QString fileName = QString(name).replace(u':', u'_'); fileName != name)
            looks.insert(fileName, look);
    }
    return looks;
}

/// Empty when the path is no portrait.
QString speciesOf(const QString& path)
{
    // The match must span the whole path, and the name may not hold the characters that separate
    // entries in the server's list. A path ending in "/abra.png" inside the folder gives "abra".
    static const QRegularExpression portrait("\\A" + PortraitFolder + "/([^,;=|]+)\\.png\\z");
    return path.startsWith(PortraitFolder) ? portrait.match(path).captured(1) : QString();
}

} // namespace

void PokeLooks::init()
{
    scope().wrap(ui().imageSetter, [this](const auto& next, const Widget& widget, const QString& path) {
        next(widget, hookedSet(widget, path));
    });
    scope().channel(OPCODE).on("L", [this](const Message& message) { onLooks(message); });
    // Reading the species takes a while, and neither the login window nor the first portrait should wait for it.
    m_reading = std::async(std::launch::async, readLooks, resources().resolve("/data/species.json"));
    scope().after(100ms,
                  [this] { log::info("[PokeLooks] ligado: %d sprites na lista, hook OK", VELMO_LOOKS_DATA().size()); });
}

// The first call waits for the worker if it is still reading. `get` empties the future, so the
// result is kept in `m_builtIn`, and later calls answer from there.
const QHash<QString, Outfit>& PokeLooks::VELMO_LOOKS_DATA() const
{
    if (!m_builtIn)
        m_builtIn = m_reading.valid() ? m_reading.get() : readLooks(resources().resolve("/data/species.json"));
    return *m_builtIn;
}

void PokeLooks::onLooks(const Message& message)
{
    int given = 0;
    int withheld = 0;
    // `mid(2)` drops the "L|". Names that a message leaves out keep what an earlier one gave them.
    for (const QString& entry : message.text().mid(2).split(u';')) {
        if (!entry.contains(u'='))
            continue;
        const auto look = parseLook(entry.section(u'=', 1), u',');
        // An entry that does not parse is stored as well, as an empty look: `lookOf` then finds
        // the name and stops before the built-in list.
        m_fromServer[entry.section(u'=', 0, 0)] = look;
        ++(look ? given : withheld);
    }
    report(format("servidor mandou %d sprite(s)", given) + (withheld > 0 ? format(", %d sem sprite", withheld) : ""));
}

QString PokeLooks::hookedSet(const Widget& widget, const QString& path)
{
    const QString name = speciesOf(path);
    const auto look = name.isEmpty() ? std::nullopt : lookOf(name);
    // The first portrait sets the flag whether or not it has a look, so this is logged at most
    // once.
    if (!name.isEmpty() && !std::exchange(m_sawPortrait, true) && look)
        report(format("primeira foto trocada: %s (sprite %d)", name, look->type));

    if (look && !widget.attached<Sprite>())
        widget.attach(Sprite{CreatureWidget(ui().create("LookView", widget, {scope().folder()}))});
    // A widget that showed a sprite earlier must have it hidden when the new picture has none.
    if (const Sprite* sprite = widget.attached<Sprite>())
        sprite->velmoLook.setOutfit(look.value_or(Outfit())).setVisible(look.has_value());
    if (look)
        return {};
    // A species without a look or a picture of its own leaves the widget blank.
    return name.isEmpty() || resources().hasPicture(path) ? path : QString();
}

std::optional<Outfit> PokeLooks::lookOf(const QString& name) const
{
    if (m_fromServer.contains(name))
        return m_fromServer[name];
    const auto& builtIn = VELMO_LOOKS_DATA();
    // The exact name goes before the base name, so a form with a row of its own keeps it. Looks
    // from the server are matched by exact name only.
    const auto row = builtIn.find(builtIn.contains(name) ? name : megaBaseName(name));
    return row == builtIn.end() ? std::nullopt : std::optional(*row);
}

void PokeLooks::report(const QString& line)
{
    if (m_reported == MaxReports)
        return;
    ++m_reported;
    log::info("[PokeLooks] %s", line);
}

} // namespace velmo::pokelooks
