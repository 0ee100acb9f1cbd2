#pragma once

#include "gamelib/vocations.h"

#include <QSize>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace velmo {

struct Spell {
    /// Its icon's index.
    int id = 0;
    QString name;
    /// In lower case.
    QString words;
    QString type;
    int level = 0;
    int mana = 0;
    int soul = 0;
    int maglevel = 0;
    QString icon;
    int clientId = 0;
    /// The cooldown of each of its groups, in milliseconds.
    std::map<int, int> group;
    bool needTarget = false;
    /// Its words take a quoted parameter.
    bool parameter = false;
    int range = 0;
    int exhaustion = 0;
    bool premium = false;
    std::vector<VocationsServer> vocations;
    bool special = false;
    int source = 0;
    QString profile = "Default";
};

struct SpellProfile {
    QString iconFile;
    QSize iconSize;
    QString cooldownFile;
    QSize cooldownSize;
    int listWidth = 0;
    int windowWidth = 0;
};

const std::map<QString, SpellProfile>& SpelllistSettings();
/// The spells of every profile.
const std::vector<Spell>& SpellInfo();
/// By the rune's item id.
const std::map<int, Spell>& SpellRunesData();

/// A lookup that finds nothing gives null or no value. A spell carries its name and profile.
namespace Spells {

using List = std::vector<const Spell*>;

List getSpellList();
std::vector<int> getSpellIconIds();
List getSpellsByVocationId(VocationsServer vocation);
/// Those whose group ids are exactly these.
List filterSpellsByGroups(const List& spells, const std::vector<int>& groups);

const Spell* getSpellByName(const QString& name);
/// In any case, and trimmed.
const Spell* getSpellByWords(const QString& words);
const Spell* getSpellDataByWords(const QString& words);
const Spell* getSpellDataById(int id);
inline const Spell* getSpellByIcon(int id)
{
    return getSpellDataById(id);
}
const Spell* getSpellByClientId(int clientId);
std::optional<QString> getSpellNameByWords(const QString& words);

std::optional<QString> getSpellProfileById(int id);
std::optional<QString> getSpellProfileByWords(const QString& words);
std::optional<QString> getSpellProfileByName(const QString& name);

/// The spell that a spoken text casts, with what follows its first double quote.
std::pair<const Spell*, QString> getSpellDataByParamWords(const QString& text);
/// A spoken text in its proper form; unchanged when it is no spell.
QString getSpellFormatedName(const QString& text);

const Spell* getRuneSpellByItem(int itemId);
bool isRuneSpell(int id);

std::vector<int> getGroupIds(const Spell& spell);
/// -1 without a group.
int getPrimaryGroup(const Spell& spell);
std::optional<int> getCooldownByGroup(const Spell& spell, int group);
std::optional<int> getCooldownBySecondaryGroup(const Spell& spell, int group);

/// Empty for an unknown profile. A clip is "x y width height".
QString getIconFileByProfile(const QString& profile);
QString getImageClip(int index, const QString& profile = "Default");
QString getImageClipCooldown(int index, const QString& profile = "Default");

} // namespace Spells
} // namespace velmo
