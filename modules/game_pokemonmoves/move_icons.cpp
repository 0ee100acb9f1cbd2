/*
 * Chooses a move's type, background, glyph and optional custom picture from its name. The
 * constructor loads the type table and glyph rules from the module's folder; icon() then resolves
 * a name on first use and keeps the result in m_cache. resolve() joins the first matching rule
 * with the type table, and draw() puts the outcome on two pictures.
 */
#include "game_pokemonmoves/move_icons.h"

#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "engine/ui/widget.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace velmo::pokemonmoves {
namespace {

QHash<QString, QString> textsOf(const QJsonObject& object)
{
    QHash<QString, QString> texts;
    for (auto at = object.begin(); at != object.end(); ++at)
        texts.insert(at.key(), at->toString());
    return texts;
}

} // namespace

void MoveIcon::draw(const Widget& picture, const Widget& glyphPicture) const
{
    picture.setImage(path());
    glyphPicture.setColor(glyphColor).setImage(glyph).setVisible(custom.isEmpty());
}

// m_types calls inFolder() while it is initialised, so m_folder must stay declared before it. A
// table that gives no JSON object counts as empty.
MoveIcons::MoveIcons(const Resources& resources, const QString& folder)
    : m_resources(resources), m_folder(folder),
      m_types(textsOf(resources.readJson(inFolder("move_types.json")).value_or(QJsonObject())))
{
    const QJsonObject glyphs = resources.readJson(inFolder("glyph_rules.json")).value_or(QJsonObject());
    m_defaultGlyphs = textsOf(glyphs["defaults"].toObject());
    for (const QJsonValue rule : glyphs["rules"].toArray()) {
        const auto keys = [&](const char* kind) { return rule[kind].toVariant().toStringList(); };
        m_rules.push_back({rule["glyph"].toString(), rule["type"].toString(), keys("names"), keys("words"),
                           keys("beginnings"), keys("phrases")});
    }
}

const MoveIcon& MoveIcons::icon(const QString& moveName)
{
    const QString name = moveName.toLower();
    const auto known = m_cache.find(name);
    // Names that differ only in case share one entry. A std::map does not move its entries as it
    // grows, so references returned earlier remain valid.
    return known != m_cache.end() ? known->second : m_cache.emplace(name, resolve(name)).first->second;
}

bool MoveIcons::Rule::matches(const QString& name, const QStringList& nameWords) const
{
    const auto isKey = [this](const QString& word) {
        return words.contains(word)
               || std::ranges::any_of(beginnings, [&](const QString& beginning) { return word.startsWith(beginning); });
    };
    // One hit is enough: the whole name, a word or its beginning, or a phrase anywhere in the
    // name.
    return names.contains(name) || std::ranges::any_of(nameWords, isKey)
           || std::ranges::any_of(phrases, [&](const QString& phrase) { return name.contains(phrase); });
}

const MoveIcons::Rule* MoveIcons::firstRule(const QString& name) const
{
    // "mud-slap" gives the words "mud" and "slap".
    static const QRegularExpression between("[\\s-]+");
    const QStringList words = name.split(between, Qt::SkipEmptyParts);
    // The first match wins, so the order of the rules matters.
    const auto found = std::ranges::find_if(m_rules, [&](const Rule& rule) { return rule.matches(name, words); });
    return found == m_rules.end() ? nullptr : &*found;
}

MoveIcon MoveIcons::resolve(const QString& name) const
{
    const Rule* rule = firstRule(name);
    // The type table beats the rule's type, but below the rule's glyph beats the type's default.
    const QString type = m_types.value(name, rule ? rule->type : "normal");
    const QString glyph = rule ? rule->glyph : m_defaultGlyphs.value(type, "burst");
    const QString custom = picturePath(inFolder("moves_icon/custom"), name);
    return {.type = type,
            .background = inFolder(format("moves_icon/fundo/%s.png", type)),
            .glyph = inFolder(format("moves_icon/simbolo/%s.png", glyph)),
            .glyphName = glyph,
            .glyphColor = Color::rgb(type == u"electric" ? 0x0a1320 : 0xffffff),
            .custom = m_resources.hasPicture(custom) ? custom : QString()};
}

} // namespace velmo::pokemonmoves
