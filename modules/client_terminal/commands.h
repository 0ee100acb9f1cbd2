/*
 * Declares a table that maps command names to functions taking the typed words; the terminal holds
 * it as a member, hands its names to the interpreter and forwards each script call to `run`.
 */
#pragma once

#include "gamelib/module.h"

namespace velmo::terminal {

class Terminal;

/// The terminal's own commands.
class Commands {
public:
    // The terminal is still being constructed when it passes itself here, and the members it
    // declares after its commands do not exist yet.
    explicit Commands(Terminal& terminal);

    QStringList names() const;
    void run(const QString& name, const QStringList& words) const;

private:
    void toggleDebugBoxes();
    void setMapVisible(bool visible) const;
    void watchTextures() const;
    void watchModule(const QString& name) const;
    void watchSprites() const;
    void togglePing();
    void list(const QString& path) const;
    void aboutVersion() const;
    void aboutGraphics() const;
    void aboutModules() const;

    Terminal& m_terminal;
    std::map<QString, std::function<void(const QStringList&)>> m_commands;
    Widget m_debugBoxes;
    Subscription m_ping;
};

} // namespace velmo::terminal
