/*
 * Turns the server's lines about one species into a Detail and derives the short texts that are
 * shown from it. The DETAIL line fills the head, while FORM, MOVE, EVO and DROP lines each append
 * one entry in the order of arrival. That order matters for the family, a tree written as a flat
 * list in which each relative carries only its depth.
 */
#include "game_pokedex/detail.h"

#include "gamelib/pokemon_look.h"

namespace velmo::pokedex {
namespace {

// Further FORM lines are ignored once this many are kept.
constexpr qsizetype MaxForms = 32;
constexpr int MaxDepth = 6;
constexpr qsizetype LongestSummary = 42;

QString rarityName(const QString& key)
{
    constexpr std::pair<QStringView, const char*> names[] = {{u"comum", "Comum"},
                                                             {u"incomum", "Incomum"},
                                                             {u"raro", "Raro"},
                                                             {u"shiny", "Shiny/Mega"},
                                                             {u"lendario", "Lendario"}};
    for (const auto& [known, name] : names) {
        if (key == known)
            return name;
    }
    return "-";
}

QString childText(const Evolution& child)
{
    // A missing condition or "-" becomes "?", and "Nivel 16" is shortened to "Nv. 16".
    QString how = child.how.isEmpty() || child.how == u"-" ? "?" : child.how;
    return format("%s (%s)", child.name, how.replace("Nivel ", "Nv. "));
}

} // namespace

Detail Detail::read(const Message& message)
{
    Detail detail;
    readLines(message,
              {
                  {"DETAIL", [&](const Record& line) { detail.readHead(line); }},
                  {"FORM",
                   [&](const Record& line) {
                       if (detail.forms.size() < MaxForms)
                           detail.forms << line.text(2);
                   }},
                  {"MOVE",
                   [&](const Record& line) {
                       detail.moves.push_back(
                           {line.integer(2), line.text(3, "?"), line.integer(4), line.real(5), line.text(6, "normal")});
                   }},
                  {"EVO",
                   [&](const Record& line) {
                       detail.family.push_back({line.bounded(2, 0, MaxDepth), line.text(3, UnknownName),
                                                readLook(line, 4), line.text(9), readState(line, 10)});
                   }},
                  {"DROP",
                   [&](const Record& line) {
                       detail.drops.push_back({line.integer(2), line.text(3), line.text(4, "0"), line.integer(5, 1)});
                   }},
              });
    return detail;
}

void Detail::readHead(const Record& record)
{
    // The look takes fields 5 to 9 and the six stats fields 14 to 19, which is why the numbers
    // jump after them.
    species = {.number = record.integer(4),
               .name = record.text(2),
               .look = readLook(record, 5),
               .type1 = record.text(10),
               .type2 = record.text(11),
               .state = readState(record, 12),
               .generation = record.integer(25, 1)};
    baseName = record.text(3);
    experience = record.number(13);
    stats = readStats(record, 14, 0);
    ballsThrown = record.number(20);
    catches = record.number(21);
    abilityName = record.text(22);
    abilityDesc = record.text(23);
    fieldAbilities = record.text(24);
    // Without a counter field the counter becomes -1, for which the guarantee does not apply.
    guarantee = {record.integer(26, -1), record.integer(27), record.text(28)};
}

Detail::Summary Detail::evoSummary() const
{
    const auto self =
        std::ranges::find_if(family, [this](const Evolution& one) { return isSameName(one.name, baseName); });
    if (self == family.end())
        return {};
    QStringList children;
    // Relatives that follow with a greater depth descend from this one, and the first that is not
    // deeper ends its branch. With depths 0, 1, 2, 1, the first entry has the second and fourth as
    // children, while the second entry has only the third.
    for (auto next = self + 1; next != family.end() && next->depth > self->depth; ++next) {
        if (next->depth == self->depth + 1)
            children << childText(*next);
    }
    // With no children it is the last stage if the family has other members; a family of one gives
    // an empty summary.
    if (children.isEmpty())
        return family.size() > 1 ? Summary{"Ultima evolucao", "Ultima evolucao"} : Summary();
    const QString brief =
        "Evolui: " + (children.size() == 1 ? children.front() : format("%d opcoes (aba Evolucao)", children.size()));
    // The brief text never exceeds 42 characters: one of 50 keeps its first 40 and gets "..". The
    // full text is not cut.
    return {brief.size() > LongestSummary ? brief.left(LongestSummary - 2) + ".." : brief,
            "Evolui para: " + children.join(", ")};
}

QString Detail::formLabel(const QString& form) const
{
    if (isSameName(form, baseName))
        return "Normal";
    // Works on a copy, as remove changes the string itself. Taking the species out of "Mega
    // <species> X" leaves two spaces, which simplified reduces to "Mega X". If nothing remains,
    // the whole form name is used.
    const QString rest = QString(form).remove(baseName).simplified();
    return rest.isEmpty() ? form : rest;
}

QString Detail::guaranteeTooltip() const
{
    if (!guarantee.applies())
        return {};
    // With a threshold of 10, a counter of 8 leaves 2 and shows the count, while 9 leaves 1 and is
    // already due. The plural wording therefore never meets a 1.
    const QString outlook = guarantee.isDue()
                                ? "A proxima pokebola captura com certeza!"
                                : format("Faltam %d pokebolas erradas para a captura garantida.", guarantee.missing());
    return format("%s\nRaridade: %s (garantia em %d).\nAo capturar, volta a zero.\nTotal de pokebolas jogadas: %d.",
                  outlook, rarityName(guarantee.rarity), guarantee.threshold, ballsThrown);
}

} // namespace velmo::pokedex
