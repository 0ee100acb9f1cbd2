#pragma once

#include <QString>

namespace velmo::entergame {

/// The server list, as far as the login window needs it.
class KnownServers {
public:
    /// Empty on success, otherwise the untranslated reason.
    virtual QString add(const QString& host, const QString& port, int protocol) = 0;
    /// Both take an enciphered text, and change an existing entry only.
    virtual void setServerAccount(const QString& host, const QString& account) = 0;
    virtual void setServerPassword(const QString& host, const QString& password) = 0;
    virtual void show() = 0;

protected:
    ~KnownServers() = default;
};

} // namespace velmo::entergame
