#pragma once

#include <QString>

#include <optional>

namespace velmo {

/// Which server the client talks to: the package's "config.json", or the file given with `--config`.
struct Config {
    static constexpr int VELMO_PORTA = 7171;
    static constexpr int VELMO_VERSAO = 1098;

    /// The login server (`VELMO_SERVIDOR` in the file).
    QString host = "127.0.0.1";
    int port = VELMO_PORTA;
    /// The web site's base address.
    QString siteUrl;
    /// The server's RSA modulus in decimal; when empty, the built-in key is used.
    QString publicKey;

    /// Nothing when the file is missing or damaged; the log says which.
    static std::optional<Config> read(const QString& path);
    bool write(const QString& path) const;
};

} // namespace velmo
