#pragma once

#include "gamelib/module.h"

namespace velmo::things {

/// Loads the asset files whenever the client version is set.
class GameThings : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// A failure shows a box and sets both versions to 0.
    Q_INVOKABLE void load();
    Q_INVOKABLE bool isLoaded() const { return m_loaded; }
    /// A base name under "/things/" that replaces the version's.
    Q_INVOKABLE void setFileName(const QString& name) { m_filename = name; }

private:
    void followVersion();
    void reportFailure(const QString& text);

    Subscription m_versionChange;
    QString m_filename;
    bool m_loaded = false;
};

} // namespace velmo::things
