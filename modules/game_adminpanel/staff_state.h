#pragma once

#include "engine/core/record.h"

#include <array>
#include <optional>
#include <vector>

namespace velmo::adminpanel {

/// Staff ranks; a tool asks whether the rank is at least its minimum.
enum Rank { Treinador = 1, Ajudante = 2, Suporte = 3, Diretor = 4, Dono = 5 };

constexpr std::array StatLabels{"Vida", "Ataque", "Defesa", "Atq. Especial", "Def. Especial", "Velocidade"};
constexpr int StatCount = int(StatLabels.size());

/// Who the server says this character is. Only the server decides; the panel gates its widgets as a courtesy.
struct StaffState {
    bool staff = false;
    bool god = false;
    int rank = 0;
    QString role;

    /// "STAFF|god|rank": without a rank, a god is a director and anyone else support.
    void readStaff(const Record& record);
    bool atLeast(int minimum) const { return rank >= minimum; }
};

struct Town {
    qint64 id = 0;
    QString name;
    QString x, y, z;
};

struct Rate {
    QString key;
    QString value;
};

/// The staff member's own state, replaced by each "STATE".
struct SelfState {
    QString name;
    qint64 x = 0, y = 0, z = 7;
    bool ghost = false;
    bool hiddenHealth = false;
    std::vector<Town> towns;
    std::vector<Rate> rates;

    /// Reads the record, and the god flag, rank and role it carries into `staff`.
    void read(const Record& record, StaffState& staff);
};

struct Favourite {
    QString name;
    qint64 x = 0, y = 0, z = 0;
};

/// "name,x,y,z;...": the coordinates are taken from the end, so a name may hold commas. Bad entries are skipped.
std::vector<Favourite> readFavourites(const QString& text);
QString writeFavourites(const std::vector<Favourite>& favourites);

/// The first field that is not a whole number, by stat and field name.
struct StatError {
    int stat = 0;
    QString field;
};

/// The creation tools' stats: six rows of iv, ev and bonus, each text as typed.
using AttributeRows = std::array<std::array<QString, 3>, StatCount>;
/// "iv,...;ev,...;bonus,...", blanks removed and empty places kept; tested row by row.
std::optional<QString> attributeText(const AttributeRows& rows, StatError& error);

/// The editor's stats: six rows of iv, ev, vit and bonus. The 24 numbers group by group, an empty one as "0";
/// tested group by group.
using EditRows = std::array<std::array<QString, 4>, StatCount>;
std::optional<QStringList> editStats(const EditRows& rows, StatError& error);

/// The species as it will be sent: "Shiny " goes in front once.
QString withShiny(const QString& species, bool shiny);
/// The editor's switch: takes "Shiny " off, or puts it on.
QString toggledShiny(const QString& species);

struct OnlinePlayer {
    QString name;
    qint64 level = 0;
    qint64 x = 0, y = 0, z = 0;
    qint64 rank = 0;
    bool ghost = false;
    QString role;
    qint64 playerId = 0;
    qint64 accountId = 0;

    static OnlinePlayer read(const Record& record);
    /// The local filter, in lower case and untrimmed: a part of the name, or a whole player or account id.
    bool matches(const QString& filter) const;
};

struct FoundCharacter {
    qint64 playerId = 0;
    QString name;
    qint64 accountId = 0;
    qint64 level = 0;
    qint64 group = 1;
    bool online = false;
    qint64 lastSeen = 0;
    bool banned = false;
    QString role;

    static FoundCharacter read(const Record& record);
};

QString idsText(qint64 playerId, qint64 accountId);

struct Item {
    qint64 serverId = 0;
    int clientId = 0;
    QString name;
    bool stackable = false;

    static Item read(const Record& record);
};

struct Look {
    int type = 0, head = 0, body = 0, legs = 0, feet = 0;

    /// Five fields from `first`.
    static Look read(const Record& record, int first);
};

struct Species {
    QString name;
    Look look;

    static Species read(const Record& record);
};

struct TeamMember {
    qint64 slot = 0;
    QString name;
    QString level;
    Look look;

    static TeamMember read(const Record& record);
};

struct Castle {
    qint64 id = 0;
    QString name;
    QString owner;
    qint64 hp = 0;
    QString corner1, corner2, emperium, entrance, exit, room;
    qint64 guardians = 0;
    bool atWar = false;

    static Castle read(const Record& record);
};

struct Clan {
    QString name;
    QString leader;
};

/// "CLANS|name~leader;name;...".
std::vector<Clan> readClans(const QString& text);

struct StaffMember {
    QString name;
    qint64 group = 1;
    QString role;
    qint64 level = 0;
    bool online = false;

    static StaffMember read(const Record& record);
};

/// The decimal digits at the start of the text, if any.
std::optional<int> leadingRank(const QString& text);

} // namespace velmo::adminpanel
