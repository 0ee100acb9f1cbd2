#pragma once

#include "engine/world/outfit.h"
#include "gamelib/module.h"

#include <future>

namespace velmo::pokelooks {

/// Turns every portrait that is set on a widget into the sprite of its species, where that is known.
class PokeLooks : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// The built-in looks, by the species' name in lower case.
    const QHash<QString, Outfit>& VELMO_LOOKS_DATA() const;

private:
    void onLooks(const Message& message);
    /// Shows or hides the widget's sprite, and answers the picture that the widget itself is to show.
    QString hookedSet(const Widget& widget, const QString& path);
    std::optional<Outfit> lookOf(const QString& name) const;
    void report(const QString& line);

    mutable std::optional<QHash<QString, Outfit>> m_builtIn;
    /// Read on a thread of its own from `init` on.
    mutable std::future<QHash<QString, Outfit>> m_reading;
    /// These go first; one without a look hides the built-in one.
    QHash<QString, std::optional<Outfit>> m_fromServer;
    bool m_sawPortrait = false;
    int m_reported = 0;
};

} // namespace velmo::pokelooks
