#pragma once

#include "engine/core/record.h"

#include <optional>

namespace velmo::clans {

enum Rank { Member = 1, Deputy = 2, Leader = 3 };

/// Empty for a number that is no rank.
QString rankName(int rank);

struct ClanMember {
    QString name;
    int rank;
    qint64 level;
    bool online;
    qint64 donated;
};

/// A clan that invites the player, or an ally.
struct OtherClan {
    qint64 id;
    QString name;
    qint64 members;
    qint64 points;
};

struct AllianceRequest {
    qint64 id;
    QString name;
    bool incoming;
};

struct ClanCastle {
    qint64 id;
    QString name;
    QString owner;
    qint64 since;
    qint64 hp;
    qint64 max;
    bool inWar;
    bool ours;
    /// In slot order, from slot 1.
    QStringList guardians;
    bool hasHome;

    QString ownerText(qint64 now) const;
};

struct GuardianOffer {
    qint64 index;
    QString monster;
    qint64 price;
    quint16 look;
};

struct ShopEntry {
    qint64 index;
    int clientId;
    QString name;
    qint64 count;
    qint64 price;
    bool castle;
};

struct RankingRow {
    qint64 pos;
    QString name;
    qint64 points;
    qint64 castles;
    qint64 members;
};

struct LogLine {
    QString when;
    QString text;
};

struct ClanState {
    static constexpr int MaxGuardians = 6;

    bool hasClan = false;
    QString name;
    int rank = 0;
    QString leader;
    qint64 members = 0;
    qint64 maxMembers = 0;
    qint64 points = 0;
    qint64 bank = 0;
    QString motd;
    qint64 rankPos = 0;
    QString bonus;
    qint64 createCost = 0;
    qint64 maxAllies = 0;
    /// The server wants the window shown.
    bool open = false;
    bool war = false;
    /// In Unix seconds.
    qint64 warEnd = 0;
    QString me;

    /// By rank, then the online ones, then by name.
    std::vector<ClanMember> memberList;
    std::vector<OtherClan> invites;
    std::vector<OtherClan> allies;
    std::vector<AllianceRequest> requests;
    std::vector<ClanCastle> castles;
    std::vector<GuardianOffer> catalog;
    std::vector<ShopEntry> shop;
    std::vector<RankingRow> ranking;
    std::vector<LogLine> log;

    /// A full state, whose records come in any order; none without a CL record.
    static std::optional<ClanState> read(const Message& message, qint64 now);
    /// Replaces the castles, and the war when the lines tell of it.
    void readCastles(const Message& message, qint64 now);

    bool isLeader() const { return rank == Leader; }
    bool isOfficer() const { return rank == Deputy || rank == Leader; }
    QStringList ownedCastles() const;
    /// 0 when the catalogue has none.
    quint16 guardianLook(const QString& monster) const;
};

struct VaultItem {
    qint64 index;
    int clientId;
    QString name;
    qint64 count;
};

/// What only its owners know of a castle.
struct CastleExtra {
    /// By guardian slot.
    std::map<qint64, QString> pos;
    bool ready = false;
    bool manage = false;
    qint64 max = 60;
    std::vector<VaultItem> vault;
};

/// By castle id.
using CastleExtras = std::map<qint64, CastleExtra>;

CastleExtras readCastleExtras(const Message& message);

/// The digits of a typed text, as a number.
qint64 typedAmount(const QString& text);

} // namespace velmo::clans
