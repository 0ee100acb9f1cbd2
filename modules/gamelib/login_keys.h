#pragma once

#include <QString>

namespace velmo {

class Features;
struct LoginSession;

enum class OsTypes { Linux = 1, Windows = 2 };

/// Which server's public key the logins use.
class LoginKeys {
public:
    /// `communityKey`, unless empty, stands in for `COMMUNITY_RSA`.
    LoginKeys(Features& features, LoginSession& session, const QString& communityKey);

    /// Picks the key and the operating-system code for a login host, unless a key was set by other means.
    void chooseRsa(const QString& host);
    void setRsa(const QString& modulus, const QString& exponent = "65537");
    QString getRsa() const;
    bool isOfficialOrmund() const;

private:
    Features& m_features;
    LoginSession& m_session;
    QString m_communityKey;
};

} // namespace velmo
