#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace velmo {

enum class PreviewState { Default };
enum class AccountStatus { Ok, Frozen, Suspended };
enum class SubscriptionStatus { Free, Premium };

struct CharacterRecord {
    QString name;
    QString worldName;
    QString worldIp;
    int worldPort = 0;
    std::optional<int> previewState;
    /// Whatever else an extended character list says about it.
    QJsonObject extras;
};

struct AccountRecord {
    /// As `premDays`: premium without an end.
    static constexpr int Unlimited = 65535;

    AccountStatus status = AccountStatus::Ok;
    SubscriptionStatus subStatus = SubscriptionStatus::Free;
    int premDays = 0;
};

/// The values of the current login. The game library keeps them, so they outlast any reload.
struct LoginSession {
    QString host;
    int port = 0;
    QString account;
    /// In memory only.
    QString password;
    QString authenticatorToken;
    bool stayLogged = false;
    QString sessionKey;
    std::optional<qint64> motdNumber;
    QString motdMessage;
    /// Nothing before the first list.
    std::optional<std::vector<CharacterRecord>> characters;
    AccountRecord characterAccount;
    QString currentRsa;
};

} // namespace velmo
