#pragma once

#include "gamelib/module.h"

namespace velmo::styles {

/// Imports the theme, the stock widgets, fonts, particles and cursors.
class Styles : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Imports the files of a type ("qml", "ttf" or "otf") under `dir`. Those in the subfolders named after
    /// `device` and the operating system come last, and so win.
    Q_INVOKABLE void importResources(const QString& dir, const QString& type, const QString& device = {});
    Q_INVOKABLE void reloadParticles();

private:
    void importFile(const QString& path);
};

} // namespace velmo::styles
