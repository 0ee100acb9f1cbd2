#pragma once

#include "engine/core/event.h"
#include "engine/world/game_feature.h"

#include <QString>

#include <bitset>

namespace velmo {

/// What the client says about itself at a login.
class Features {
public:
    /// In decimal.
    struct PublicKey {
        QString modulus;
        QString exponent = "65537";
    };

    bool has(GameFeature feature) const { return m_switches.test(feature); }
    void set(GameFeature feature, bool on = true) { m_switches.set(feature, on); }

    int clientVersion() const { return m_clientVersion; }
    /// Clears every switch and raises `clientVersionChanged`, for the same version too.
    void setClientVersion(int version);

    /// The operating system's code: `customOs` unless that is -1.
    int os() const;

    int protocolVersion = 0;
    int lastSupportedVersion = 0;
    int customOs = -1;
    PublicKey publicKey;

    Event<int> clientVersionChanged;

private:
    std::bitset<256> m_switches;
    int m_clientVersion = 0;
};

} // namespace velmo
